#include "lormi/AlgoritmosHallados.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "anfitrion/LibreriaAlgoritmo.h"
#include "lormi/TextoCorto.h"
#include "trainer/model/CarpetasEntrenador.h"

namespace lormi {

namespace {

std::string minusculas(std::string texto) {
  for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return texto;
}

// "de 1 a 10", or nothing for a parameter without limits.
std::string limites(const ParametroAlgoritmo& p) {
  if (p.minimo <= -3.0e38f && p.maximo >= 3.0e38f) return "";
  return ", de " + textoCorto(p.minimo) + " a " + textoCorto(p.maximo);
}

}  // namespace

std::string carpetaDeAlgoritmos() {
  const std::string carpeta = murvo::carpetaAlgoritmos();
  return carpeta.empty() ? std::string("algoritmos") : carpeta;
}

std::string algoritmoPedido(const std::optional<std::string>& dado) {
  if (!dado) return carpetaDeAlgoritmos() + "/libGradel.so";
  return rutaDeAlgoritmo(*dado, carpetaDeAlgoritmos());
}

std::vector<AlgoritmoHallado> algoritmosEn(const std::string& carpeta) {
  std::vector<AlgoritmoHallado> hallados;
  std::error_code error;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta, error)) {
    const std::string nombre = entrada.path().filename().string();
    if (nombre.size() <= 6 || nombre.rfind("lib", 0) != 0 || !nombre.ends_with(".so")) continue;
    hallados.push_back({minusculas(nombre.substr(3, nombre.size() - 6)), entrada.path().string()});
  }
  std::sort(hallados.begin(), hallados.end(),
            [](const AlgoritmoHallado& a, const AlgoritmoHallado& b) { return a.corto < b.corto; });
  return hallados;
}

std::string rutaDeAlgoritmo(const std::string& nombre, const std::string& carpeta) {
  if (nombre.find('/') != std::string::npos || nombre.ends_with(".so")) return nombre;
  for (const AlgoritmoHallado& a : algoritmosEn(carpeta))
    if (a.corto == minusculas(nombre)) return a.ruta;
  return nombre;
}

std::string nombresCortos(const std::string& carpeta) {
  std::string lista;
  for (const AlgoritmoHallado& a : algoritmosEn(carpeta)) lista += (lista.empty() ? "" : ", ") + a.corto;
  return lista.empty() ? "ninguno" : lista;
}

std::string ayudaAlgoritmos(const std::string& carpeta) {
  std::ostringstream s;
  s << "\nAlgoritmos en " << carpeta << " (-a NOMBRE) y sus parámetros (--parametro\n"
    << "NOMBRE=VALOR; los valores son los de una red recién cargada):\n";
  const std::vector<AlgoritmoHallado> hallados = algoritmosEn(carpeta);
  if (hallados.empty()) s << "  ninguno\n";
  for (const AlgoritmoHallado& a : hallados) {
    murvo::LibreriaAlgoritmo libreria;
    if (libreria.cargar(a.ruta) != murvo::LibreriaAlgoritmo::Cargada) {
      s << "  " << a.corto << ": no es un algoritmo de entrenamiento\n";
      continue;
    }
    const FuncParametro parametro = libreria.entradas().parametro;
    s << "  " << a.corto << (parametro == nullptr ? ": sin parámetros con nombre" : "") << "\n";
    ParametroAlgoritmo p{};
    for (std::uint16_t i = 0; parametro != nullptr && parametro(nullptr, i, 0, &p) == PARAMETRO_HECHO; ++i)
      s << "      " << p.nombre << "=" << textoCorto(p.valor) << "  " << p.descripcion << limites(p) << "\n";
  }
  return s.str();
}

}  // namespace lormi
