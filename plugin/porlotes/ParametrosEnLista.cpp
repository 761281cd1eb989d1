/*
 * Turns a rule's parameter list into the answers of the C interface: one function fills the
 * fixed-size record, the other finds a parameter by name.
 */
#include "plugin/porlotes/ParametrosEnLista.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace gradel {

namespace {

template <std::size_t N>
void copiaCorta(char (&destino)[N], const std::string& texto) {
  // One place is kept for the terminator: 40 characters into an array of 32 keep 31.
  const std::size_t n = std::min(texto.size(), N - 1);
  std::memcpy(destino, texto.data(), n);
  destino[n] = '\0';
}

bool igualesSinMayusculas(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char can hold.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void describeParametro(const ParametroRegla& p, ParametroAlgoritmo& info) {
  copiaCorta(info.nombre, p.nombre);
  copiaCorta(info.descripcion, p.etiqueta);
  info.valor = p.valor;
  info.minimo = p.minimo;
  info.maximo = p.maximo;
}

// The first match wins; nombre must not be null.
std::size_t buscaParametro(const std::vector<ParametroRegla>& lista, const char* nombre) {
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (igualesSinMayusculas(lista[i].nombre, nombre)) return i;
  return lista.size();
}

}  // namespace gradel
