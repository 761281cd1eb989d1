// The simulator's requests: its menu bar and "&Contenido".
#include "simulator/ui/ComandosKelto.h"
#include "simulator/ui/MenuKelto.h"
#include "tests/ayuda/PedidosAyuda.h"

// Lets agregaMenu turn the menu table into requests, then appends the contents request by hand,
// with 0 as its context.
std::vector<PedidoEsperado> pedidosDelSimulador() {
  using namespace kelto;
  std::vector<PedidoEsperado> pedidos;
  agregaMenu(tablaMenuKelto(), kAyudaKelto, pedidos);
  pedidos.push_back({{kAyudaKelto, plat::TipoAyuda::Contenido, 0}, "Kelto", "Contenido"});
  return pedidos;
}
