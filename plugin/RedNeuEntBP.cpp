#include "RedNeuEntBP.h"

#include <iostream>
#include <new>
#include <utility>

#include "TextoNumeros.h"

NeuronaEnt& RedNeuEntBP::neurona(std::uint16_t i) {
  modificaObjetos();
  return Neuronas[i];
}

const NeuronaEnt& RedNeuEntBP::neurona(std::uint16_t i) const {
  actualizaObjetos();
  return Neuronas[i];
}

ConexionEnt& RedNeuEntBP::conexion(std::uint16_t k) {
  modificaObjetos();
  return Conexiones[k];
}

const ConexionEnt& RedNeuEntBP::conexion(std::uint16_t k) const {
  actualizaObjetos();
  return Conexiones[k];
}

int RedNeuEntBP::putMaxNeuronas(std::uint16_t nuevo) {
  modificaObjetos();
  Neuronas.reset();
  NumNeuronas = 0;
  Neuronas.reset(new (std::nothrow) NeuronaEnt[nuevo]);
  MaxNeuronas = Neuronas ? nuevo : 0;
  return Neuronas ? 0 : 1;
}

int RedNeuEntBP::putMaxConexiones(std::uint16_t nuevo) {
  modificaObjetos();
  Conexiones.reset();
  ConexionesHasta.reset();
  NumConexiones = 0;
  Conexiones.reset(new (std::nothrow) ConexionEnt[nuevo]);
  ConexionesHasta.reset(new (std::nothrow) std::uint16_t[nuevo]());
  if (!Conexiones || !ConexionesHasta) {
    Conexiones.reset();
    ConexionesHasta.reset();
    MaxConexiones = 0;
    return 1;
  }
  MaxConexiones = nuevo;
  return 0;
}

std::uint16_t RedNeuEntBP::add(const Neurona& origen) {
  if (NumNeuronas == MaxNeuronas) return 0;
  modificaObjetos();
  Neuronas[NumNeuronas++] = NeuronaEnt(origen, 0, 0, 0, 0);
  return 1;
}

std::int16_t RedNeuEntBP::add(const Conexion& origen) {
  if (NumConexiones == MaxConexiones) return 0;
  modificaObjetos();
  ConexionEnt& c = Conexiones[NumConexiones++];
  static_cast<Conexion&>(c) = origen;
  c.anterior = 0.0f;
  return 1;
}

void RedNeuEntBP::copiar(RedNeu& destino) {
  actualizaObjetos();
  for (std::uint16_t i = 0; i < NumNeuronas; ++i)
    destino.add(static_cast<const Neurona&>(Neuronas[i]));
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    // A plain copy keeps fija whole (the uint8 setter would cut it).
    Conexion comoArchivo = Conexiones[k];
    comoArchivo.putDesde(static_cast<std::uint16_t>(comoArchivo.getDesde() + 1));
    comoArchivo.putHasta(static_cast<std::uint16_t>(comoArchivo.getHasta() + 1));
    destino.add(comoArchivo);
  }
}

ConexionEnt RedNeuEntBP::consulta(std::uint16_t desde, std::uint16_t hasta) const {
  actualizaObjetos();
  for (std::uint16_t k = 0; k < NumConexiones; ++k)
    if (Conexiones[k].getDesde() == desde && Conexiones[k].getHasta() == hasta)
      return Conexiones[k];
  return ConexionEnt();
}

void RedNeuEntBP::cadaNeurona(iterFuncType accion, void* paramList) {
  modificaObjetos();
  for (std::uint16_t i = 0; i < NumNeuronas; ++i) accion(Neuronas[i], paramList);
}

void RedNeuEntBP::cadaConexion(iterFuncType accion, void* paramList) {
  modificaObjetos();
  for (std::uint16_t k = 0; k < NumConexiones; ++k) accion(Conexiones[k], paramList);
}

void RedNeuEntBP::intercambiar(std::uint16_t a, std::uint16_t b) {
  modificaObjetos();
  std::swap(Neuronas[a], Neuronas[b]);
}

std::uint16_t RedNeuEntBP::verifica(std::uint16_t i, const std::uint16_t* iden) const {
  actualizaObjetos();
  const NeuronaEnt& n = Neuronas[i];
  for (std::uint16_t k = 0; k < n.nConexionesEnt; ++k) {
    std::uint16_t posicion = iden[Conexiones[n.apunConexionesEnt + k].getDesde()];
    if (posicion >= i) return posicion;
  }
  return kSinFuente;
}

void RedNeuEntBP::printOn(std::ostream& sal) {
  actualizaObjetos();
  auto espera = [] { std::cin.get(); };
  sal << "Entradas=" << NumEntradas << "  Salidas=" << NumSalidas << kFinLinea;
  for (std::uint16_t i = 0; i < NumNeuronas; ++i) Neuronas[i].printOn(sal);
  espera();
  for (std::uint16_t k = 0; k < NumConexiones; ++k) Conexiones[k].printOn(sal);
  espera();
  for (std::uint16_t k = 0; k < NumConexiones; ++k)
    sal << k << ' ' << ConexionesHasta[k] << kFinLinea;
  espera();
}
