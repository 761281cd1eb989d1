#include "ArchivoRedDis.h"

#include "GRILLA.h"
#include "VerificaRed.h"
#include "Vexdraco.h"

namespace {

// Hands each record both to the well-formedness check and to a scratch network,
// so that the file is read only once.
class LecturaVerificada : public RedNeu {
 public:
  LecturaVerificada(VerificadorRed& verificador, RedNeuDis& red)
      : Verificador(verificador), Red(red) {}
  void copiar(RedNeu&) override {}
  std::uint16_t add(const Neurona& origen) override {
    Verificador.add(origen);
    return Red.add(origen);
  }
  std::int16_t add(const Conexion& origen) override {
    Verificador.add(origen);
    return Red.add(origen);
  }
  std::uint16_t numNeuronas() override { return Red.numNeuronas(); }
  std::uint16_t numConexiones() override { return Red.numConexiones(); }

 private:
  VerificadorRed& Verificador;
  RedNeuDis& Red;
};

}  // namespace

CargaRed cargaRedDis(const char* arch, RedNeuDis& red) {
  RedNeuDisco archivo(arch, RedNeuDisco::entrada, 0);
  if (!archivo.getAbierto()) return CargaRed::formatoIncompatible;
  if (archivo.numNeuronas() > kMaxIdNeurona) return CargaRed::demasiadasNeuronas;
  VerificadorRed verificador(archivo.numNeuronas());
  RedNeuDis leida;
  LecturaVerificada lectura(verificador, leida);
  archivo.copiar(lectura);
  if (!archivo.getCompleto() || !verificador.correcta() ||
      verificador.numNeuronas() != archivo.numNeuronas())
    return CargaRed::formatoIncompatible;
  // IDs 1..N in order into an empty network came out unchanged.
  red.intercambia(leida);
  return CargaRed::cargada;
}

CargaRed incluyeRed(const char* arch, RNClipBoard& clip) {
  CargaRed resultado = cargaRedDis(arch, clip);
  if (resultado != CargaRed::cargada) return resultado;
  // The grid's corners swapped, so that the first neuron sets both.
  clip.putInicial({kLadoGrilla, kLadoGrilla});
  clip.putFinal({0, 0});
  clip.cadaNeurona(putinifin, &clip);
  return resultado;
}

bool guardaRedDis(RedNeuDis& red, const char* arch) {
  red.compactar();
  return guardaRed(red, arch, kCuentaDisenador);
}
