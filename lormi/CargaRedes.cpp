/*
 * Opens networks with the simulator's and the trainer's own loaders and turns their codes into a
 * Fallo. The file is first read into RegistrosRed, which lets explicaSinCapas explain a refusal
 * over layers. The two compruebaX functions load into a local object and keep just the verdict.
 */
#include "CargaRedes.h"

#include "CargaSimulacion.h"
#include "ModuloGradel.h"

namespace lormi {

namespace {

// What the simulator's load code means for the well-formed network 'registros'.
Fallo comoSimulador(int codigo, const std::string& ruta, const RegistrosRed& registros,
                    const std::string& quien = "el simulador (como red feed-forward)") {
  switch (codigo) {
    case kelto::CargaOk: return bien();
    case kelto::CargaSinMemoria: return falla(Salida::ErrorInterno, "memoria insuficiente", ruta);
    case kelto::CargaNoFeedForward: return explicaSinCapas(ruta, registros, quien);
    default: return falla(Salida::RedInvalida, "el simulador no puede cargar la red", ruta);
  }
}

}  // namespace

Fallo cargaParaSimular(const std::string& ruta, bool feedForward, std::unique_ptr<RedNeuSim>& red,
                       RegistrosRed* leidos) {
  RegistrosRed registros;
  if (Fallo f = leeRed(ruta, registros); !f.ok()) return f;
  Fallo f = comoSimulador(kelto::cargaRedSim(ruta.c_str(), feedForward ? 1 : 0, red), ruta, registros);
  // Moved last, since comoSimulador needs the records first. leidos is filled even when the
  // simulator refuses the network, but stays untouched when leeRed fails.
  if (leidos != nullptr) *leidos = std::move(registros);
  return f;
}

void avisaCuentaQueMiente(Consola& consola, const std::string& orden, const std::string& ruta,
                          const RegistrosRed& registros) {
  if (registros.cuentaQueMiente)
    avisa(consola, orden, ruta, registros.cuentaQueMiente->linea, registros.cuentaQueMiente->texto);
}

Fallo compruebaFeedForward(const std::string& ruta, const RegistrosRed& registros,
                           const std::string& quien) {
  // Discarded on return; the load is done for its code alone.
  std::unique_ptr<RedNeuSim> red;
  return comoSimulador(kelto::cargaRedSim(ruta.c_str(), 1, red), ruta, registros, quien);
}

Fallo compruebaEnCapas(const std::string& ruta, const RegistrosRed& registros,
                       const std::string& quien) {
  gradel::ModuloGradel modulo;
  switch (modulo.inicializaRed(ruta.c_str())) {
    case gradel::RedOk: return bien();
    case gradel::RedSinMemoria: return falla(Salida::ErrorInterno, "memoria insuficiente", ruta);
    case gradel::RedNoMulticapa: return explicaSinCapas(ruta, registros, quien);
    default: return falla(Salida::RedInvalida, "el entrenador no puede cargar la red", ruta);
  }
}

std::string sinEntradasOSalidas(std::size_t entradas, std::size_t salidas) {
  // Tested before the single cases, which would otherwise report half of the problem. An empty
  // result means both kinds are present.
  if (entradas == 0 && salidas == 0) return "la red no tiene ninguna neurona de entrada ni de salida";
  if (entradas == 0) return "la red no tiene ninguna neurona de entrada: ningún patrón le daría valores";
  if (salidas == 0) return "la red no tiene ninguna neurona de salida: no daría ningún valor";
  return "";
}

void cuentaEntradasYSalidas(const RegistrosRed& registros, std::size_t& entradas,
                            std::size_t& salidas) {
  // The outputs are reset, so earlier values in them don't matter.
  entradas = salidas = 0;
  for (const Neurona& n : registros.red.Neuronas) {
    // Each comparison adds 0 or 1; other neuron types count in neither, so 4-6-3 gives 4 and 3.
    entradas += n.getTipo() == NeuEntrada;
    salidas += n.getTipo() == NeuSalida;
  }
}

}  // namespace lormi
