/*
 * Sizes the flat arrays, converts between them and element objects, and moves weights to the
 * layout a kernel asks for. Weight and momentum are reached through lugar, while desde, hasta and
 * fija are indexed by connection directly, so a new layout leaves the structure untouched. The
 * sizing calls reset the held counts to 0, and dispone relies on NumConexiones to tell which
 * weights to carry over.
 */
#include "plugin/estado/EstadoCompacto.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace gradel {

void EstadoCompacto::dimensionaNeuronas(std::uint16_t capacidad) {
  // Count and capacity stay 0 until every array has its size, so an allocation that throws midway
  // leaves no capacity the arrays can't back.
  NumNeuronas = 0;
  MaxNeuronas = 0;
  // A default neuron: a default Neurona with empty runs, logistic.
  for (auto* v : {&id, &tipo, &funcActiva, &fijoUmbral, &nEnt, &apunEnt, &nSal, &apunSal})
    v->assign(capacidad, 0);
  pos.assign(capacidad, PosGrilla{});
  umbral.assign(capacidad, 0.0);
  salida.assign(capacidad, 0.0);
  for (auto* v : {&error, &anteriorUmbral}) v->assign(capacidad, 0.0f);
  transf.assign(capacidad, funcionDeCodigo(0));
  deri.assign(capacidad, derivadaDeCodigo(0));
  MaxNeuronas = capacidad;
}

void EstadoCompacto::dimensionaConexiones(std::uint16_t capacidad) {
  NumConexiones = 0;
  MaxConexiones = 0;
  for (auto* v : {&desde, &hasta, &fija, &salientes}) v->assign(capacidad, 0);
  lugar.resize(capacidad);
  std::iota(lugar.begin(), lugar.end(), std::uint32_t{0});
  EnOrden = true;
  peso.assign(capacidad, 0.0);
  anterior.assign(capacidad, 0.0f);
  MaxConexiones = capacidad;
}

NeuronaEnt EstadoCompacto::neurona(std::uint16_t i) const {
  Neurona n(id[i], umbral[i], tipo[i], funcActiva[i], pos[i]);
  n.putFijoUmbral(fijoUmbral[i]);
  NeuronaEnt e(n, nEnt[i], apunEnt[i], nSal[i], apunSal[i]);
  e.salida = static_cast<float>(salida[i]);
  e.error = error[i];
  e.anterior = anteriorUmbral[i];
  // Replaces the functions the constructor picked from funcActiva with the stored pointers.
  e.funcTransf = transf[i];
  e.funcDeri = deri[i];
  return e;
}

ConexionEnt EstadoCompacto::conexion(std::uint16_t k) const {
  return ConexionEnt(desde[k], hasta[k], peso[lugar[k]], fija[k], anterior[lugar[k]]);
}

void EstadoCompacto::guardaNeurona(std::uint16_t i, const NeuronaEnt& n) {
  id[i] = n.getID();
  tipo[i] = n.getTipo();
  funcActiva[i] = n.getFuncActiva();
  fijoUmbral[i] = n.getFijoUmbral();
  pos[i] = n.getPOS();
  umbral[i] = n.getUmbral();
  salida[i] = n.salida;
  error[i] = n.error;
  anteriorUmbral[i] = n.anterior;
  transf[i] = n.funcTransf;
  deri[i] = n.funcDeri;
  nEnt[i] = n.nConexionesEnt;
  apunEnt[i] = n.apunConexionesEnt;
  nSal[i] = n.nConexionesSal;
  apunSal[i] = n.apunConexionesSal;
}

void EstadoCompacto::guardaConexion(std::uint16_t k, const ConexionEnt& c) {
  desde[k] = c.getDesde();
  hasta[k] = c.getHasta();
  peso[lugar[k]] = c.getPeso();
  anterior[lugar[k]] = c.anterior;
  fija[k] = c.getFija();
}

// The runs travel with their neuron, but the connection arrays are not touched: desde and hasta
// keep their old values.
void EstadoCompacto::intercambiaNeuronas(std::uint16_t a, std::uint16_t b) {
  for (auto* v : {&id, &tipo, &funcActiva, &fijoUmbral, &nEnt, &apunEnt, &nSal, &apunSal})
    std::swap((*v)[a], (*v)[b]);
  std::swap(pos[a], pos[b]);
  std::swap(umbral[a], umbral[b]);
  std::swap(salida[a], salida[b]);
  for (auto* v : {&error, &anteriorUmbral}) std::swap((*v)[a], (*v)[b]);
  for (auto* v : {&transf, &deri}) std::swap((*v)[a], (*v)[b]);
}

void EstadoCompacto::dispone(const std::vector<std::uint32_t>& nuevo, std::size_t lugares) {
  const std::size_t libres = MaxConexiones - NumConexiones;
  // Both arrays are built before anything is swapped in, so a failed allocation leaves the old
  // layout whole. With 3 held of 5, nuevo {4, 0, 2} and lugares 6, they get 8 places: the weights
  // go to 4, 0 and 2, and connections 3 and 4 take places 6 and 7.
  VectorAlineado<double> pesos(lugares + libres, 0.0);
  VectorAlineado<float> anteriores(lugares + libres, 0.0f);
  // Gaps rule out the plain order even when the held weights match it, since the free connections
  // then start at lugares, not at NumConexiones.
  bool identidad = lugares == NumConexiones;
  for (std::size_t k = 0; k < NumConexiones; ++k) {
    pesos[nuevo[k]] = peso[lugar[k]];
    anteriores[nuevo[k]] = anterior[lugar[k]];
    identidad = identidad && nuevo[k] == k;
  }
  peso.swap(pesos);
  anterior.swap(anteriores);
  std::copy(nuevo.begin(), nuevo.begin() + NumConexiones, lugar.begin());
  // A connection added later finds a place no held one uses.
  for (std::size_t k = NumConexiones; k < MaxConexiones; ++k)
    lugar[k] = static_cast<std::uint32_t>(lugares + (k - NumConexiones));
  EnOrden = identidad;
}

void EstadoCompacto::disponeEnOrden() {
  if (EnOrden) return;
  std::vector<std::uint32_t> identidad(NumConexiones);
  std::iota(identidad.begin(), identidad.end(), std::uint32_t{0});
  dispone(identidad, NumConexiones);
}

}  // namespace gradel
