// The one-time ordering of a freshly loaded training network: the shared ordering
// decides on the plain records and moves the elements, built from the state for it,
// which then goes back into the state.
#include <vector>

#include "core/OrdenRed.h"
#include "plugin/motor/RedNeuEntBP.h"

namespace gradel {

int RedNeuEntBP::ordena() {
  Ordenada = false;
  std::vector<NeuronaEnt> neuronas(Estado.NumNeuronas);
  std::vector<ConexionEnt> conexiones(Estado.NumConexiones);
  for (std::uint16_t i = 0; i < Estado.NumNeuronas; ++i) neuronas[i] = Estado.neurona(i);
  for (std::uint16_t k = 0; k < Estado.NumConexiones; ++k) conexiones[k] = Estado.conexion(k);
  OrdenRed orden;
  if (orden.ordenaArreglos(neuronas.data(), Estado.NumNeuronas, conexiones.data(),
                           Estado.NumConexiones, ModoOrden::EnCapas) != 0)
    return 1;
  orden.colocaSalientes(neuronas.data(), Estado.salientes.data());
  for (std::uint16_t i = 0; i < Estado.NumNeuronas; ++i) Estado.guardaNeurona(i, neuronas[i]);
  for (std::uint16_t k = 0; k < Estado.NumConexiones; ++k) Estado.guardaConexion(k, conexiones[k]);
  Estado.NumEntradas = orden.NumEntradas;
  Estado.NumSalidas = orden.NumSalidas;
  Ordenada = true;
  // Sizing everything training needs here keeps the first iteration free of
  // allocation.
  preparaNucleo();
  return 0;
}

}  // namespace gradel
