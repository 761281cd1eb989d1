// The one-time ordering of a freshly loaded training network: the shared ordering
// decides on the plain records, and the network moves its elements accordingly.
#include "OrdenRed.h"
#include "RedNeuEntBP.h"

int RedNeuEntBP::ordena() {
  modificaObjetos();
  OrdenRed orden;
  if (orden.ordenaArreglos(Neuronas.get(), NumNeuronas, Conexiones.get(), NumConexiones,
                           ModoOrden::EnCapas) != 0)
    return 1;
  orden.colocaSalientes(Neuronas.get(), ConexionesHasta.get());
  NumEntradas = orden.NumEntradas;
  NumSalidas = orden.NumSalidas;
  // Sizing the flat state here keeps the first training iteration free of
  // allocation.
  compacto();
  return 0;
}
