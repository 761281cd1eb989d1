#include "plugin/motor/ModuloGradel.h"

#include <new>

#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

namespace gradel {

// inicializaPat hands the pattern file's codes on as the contract's.
static_assert(int{PatOk} == INICIALIZAPAT_CARGADO &&
              int{PatSintaxisLinea} == INICIALIZAPAT_SINTAXIS_LINEA &&
              int{PatSintaxisValor} == INICIALIZAPAT_SINTAXIS_VALOR &&
              int{PatVacio} == INICIALIZAPAT_VACIO &&
              int{PatSinMemoria} == INICIALIZAPAT_SIN_MEMORIA &&
              int{PatNoCorresponde} == INICIALIZAPAT_NO_CORRESPONDE);

std::uint16_t ModuloGradel::inicializaRed(const char* archivo) {
  RedNeuDisco disco(archivo, RedNeuDisco::entrada, 0);
  if (!disco.getAbierto()) return RedFormatoIncompatible;
  // The new network is built aside: a malformed file must leave the loaded one
  // in place, and that is only known once every record has been read.
  std::unique_ptr<RedNeuEntBP> nueva(new (std::nothrow) RedNeuEntBP);
  auto sinRed = [this](std::uint16_t codigo) {
    Red.reset();
    RedCargada = 0;
    return codigo;
  };
  if (!nueva || nueva->putMaxNeuronas(disco.numNeuronas()) != 0 ||
      nueva->putMaxConexiones(disco.numConexiones()) != 0)
    return sinRed(RedSinMemoria);
  if (!copiaVerificada(disco, *nueva)) return RedFormatoIncompatible;
  if (nueva->ordena() != 0) return sinRed(RedNoMulticapa);
  Red = std::move(nueva);
  RedCargada = 1;
  return RedOk;
}

bool ModuloGradel::encaja(const Patrones& patrones) const {
  return RedCargada && patrones.getTamPatrones() == Red->getNumEntradas() + Red->getNumSalidas();
}

std::uint16_t ModuloGradel::inicializaPat(const char* NA, std::int16_t tipo) {
  std::unique_ptr<Patrones>& conjunto = tipo ? PatronGen : Patron;
  int& cargado = tipo ? PatGenCargado : PatCargado;
  conjunto.reset();
  cargado = 0;
  auto nuevo = std::make_unique<Patrones>();
  int codigo = nuevo->readFrom(NA);
  if (codigo != PatOk) return static_cast<std::uint16_t>(codigo);
  if (!encaja(*nuevo)) return PatNoCorresponde;
  conjunto = std::move(nuevo);
  cargado = 1;
  return PatOk;
}

Patrones* ModuloGradel::patrones(std::int16_t tipo) {
  Patrones* conjunto = tipo ? PatronGen.get() : Patron.get();
  if (!hayPatrones(tipo) || !encaja(*conjunto)) return nullptr;
  return conjunto;
}

void ModuloGradel::inicializaPeso() {
  if (RedCargada) Red->inicializaPesos();
}

void ModuloGradel::inicializaPeso(std::uint32_t semilla) {
  if (RedCargada) Red->inicializaPesos(semilla);
}

void ModuloGradel::iteracion(float& errorRMS, float& errorMAX) {
  // A network loaded after the set is not tested against it on loading; checking
  // here keeps a careless host from reading past the rows.
  if (!PatCargado || !encaja(*Patron)) return;
  Red->iteracion(*Patron, errorRMS, errorMAX);
}

float ModuloGradel::errorGeneraliza() {
  if (!PatGenCargado || !encaja(*PatronGen)) return 0.5f;
  return Red->errorGeneraliza(*PatronGen);
}

void ModuloGradel::salvar(const char* NA) {
  if (RedCargada) guardaRed(*Red, NA, kCuentaPlugin);
}

Estructura ModuloGradel::parametros() const {
  if (!RedCargada) return {2.0f, 0.9f};
  return {Red->getEta(), Red->getAlpha()};
}

void ModuloGradel::putParametros(const Estructura& datos) {
  if (!RedCargada) return;
  Red->putEta(datos.eta);
  Red->putAlpha(datos.alpha);
}

}  // namespace gradel
