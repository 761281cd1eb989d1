// The messages the programs show when a command goes wrong, taken by running the
// commands under the scripted interaction: the topic of each command must quote them.
#include "tests/ayuda/MensajesAyuda.h"

#include "tests/apoyo/CarpetaTemporal.h"
#include "simulator/ui/ComandosKelto.h"
#include "trainer/ui/ComandosMurvo.h"
#include "designer/model/ComandosVexdra.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "trainer/ui/MurvorenaWindow.h"
#include "trainer/ui/TEntrenaDialog.h"
#include "simulator/ui/TKeltoWindow.h"
#include "designer/ui/TRNMDIApp.h"
#include "designer/ui/TRNWindow.h"

namespace {

plat::PedidoAyuda tema(const char* archivo, int contexto) {
  return {archivo, plat::TipoAyuda::Contexto, static_cast<std::uint32_t>(contexto)};
}

// The boxes 'guion' recorded since 'desde', as messages of topic 'pedido'; one with no
// text when none was shown.
void anota(const plat::InteraccionGuionada& guion, std::size_t desde,
           const plat::PedidoAyuda& pedido, const std::string& origen,
           std::vector<MensajeEsperado>& mensajes) {
  if (desde >= guion.cajas.size()) mensajes.push_back({pedido, "", "", origen});
  for (std::size_t i = desde; i < guion.cajas.size(); ++i)
    mensajes.push_back({pedido, guion.cajas[i].texto, guion.cajas[i].titulo, origen});
}

// The limits dialog refusing what is no limit.
void delEntrenador(std::vector<MensajeEsperado>& mensajes) {
  plat::InteraccionGuionada guion;
  struct Limites {
    const char *iteraciones, *error, *paciencia;
  };
  for (auto [iteraciones, error, paciencia] :
       {Limites{"70000", "0.05", "0"}, Limites{"500", "0,05", "0"}, Limites{"500", "0.05", "-1"}}) {
    const std::size_t antes = guion.cajas.size();
    guion.respondeDialogo(plat::RespuestaDialogo()
                              .conTexto(1902, iteraciones)
                              .conTexto(1903, error)
                              .conTexto(1904, paciencia));
    murvo::Estructura limites;
    murvo::TEntrenaDialog(nullptr, &limites).Execute();
    anota(guion, antes, tema(murvo::kAyudaMurvo, murvo::CM_LIMITES),
          std::string("\"Límites...\" con ") + iteraciones + ", " + error + " y " + paciencia, mensajes);
  }
}

// Loading refused files, propagating refused pattern files, a program that cannot be written.
void delSimulador(const prueba::CarpetaTemporal& carpeta, std::vector<MensajeEsperado>& mensajes) {
  using namespace kelto;
  plat::InteraccionGuionada guion;
  guion.respondeDialogo(plat::RespuestaDialogo());  // the about box
  TKeltoWindow w(nullptr, kTituloKelto);
  w.SetupWindow();
  const std::string ejemplos = RN_EXAMPLES_DIR;
  auto carga = [&](const std::string& ruta, int respuesta) {
    const std::size_t antes = guion.cajas.size() + 1;  // after the feed-forward question
    guion.respondeArchivo(ruta);
    guion.respondeCaja(respuesta);
    w.ejecutaComando(CM_CARGAR_RED);
    anota(guion, antes, tema(kAyudaKelto, CM_CARGAR_RED), "Cargar Red " + ruta, mensajes);
  };
  carga(carpeta.ruta("falta.RED"), plat::IdNo);
  carga(ejemplos + "/recurrente.RED", plat::IdSi);
  guion.respondeArchivo(ejemplos + "/xor.RED");  // loads: the patterns are propagated through it
  guion.respondeCaja(plat::IdSi);
  w.ejecutaComando(CM_CARGAR_RED);

  for (const std::string& patrones : {carpeta.escribe("cortos.PAT", "(0)\r\n(1)\r\n"),
                                      carpeta.escribe("enorme.PAT", "(1" + std::string(39, '0') +
                                                                        " 0 1)\r\n")}) {
    const std::size_t antes = guion.cajas.size();
    guion.respondeArchivo(patrones);
    w.ejecutaComando(CM_PROPAGAR_PATRONES);
    anota(guion, antes, tema(kAyudaKelto, CM_PROPAGAR_PATRONES), "Propagar " + patrones, mensajes);
  }
  const std::size_t antes = guion.cajas.size();
  guion.respondeArchivo(carpeta.ruta("no-existe/XOR.CPP"));
  w.ejecutaComando(CM_GENERAR);
  anota(guion, antes, tema(kAyudaKelto, CM_GENERAR), "Generar en una carpeta que no existe",
        mensajes);
}

// Pasting an empty clipboard, a save that fails, files the grid cannot hold.
void delDisenador(const prueba::CarpetaTemporal& carpeta, std::vector<MensajeEsperado>& mensajes) {
  using namespace vexdra;
  plat::InteraccionGuionada guion;
  guion.respondeDialogo(plat::RespuestaDialogo());  // the about box
  TRNMDIApp marco(kTituloVexdra);
  marco.SetupWindow();
  marco.ejecutaComando(CM_NUEVO);
  auto& w = static_cast<TRNWindow&>(*marco.hijaActiva());
  w.ponOrigenPantalla({0, 0});
  w.ponTamanoCliente(1000, 800);
  auto clic = [&](int modo) {  // in cell (2, 2) at the starting scale
    w.ejecutaComando(modo);
    guion.ponCursor(w.ClientToScreen({2 * 33 + 16, 2 * 33 + 16}));
    w.WMLButtonDown(w.ScreenToClient(guion.posicionCursor()));
    w.WMLButtonUp(w.ScreenToClient(guion.posicionCursor()));
  };

  std::size_t antes = guion.cajas.size();
  clic(CM_PEGAR);  // nothing copied yet
  anota(guion, antes, tema(kAyudaVexdra, CM_PEGAR), "Pegar sin nada copiado", mensajes);

  clic(CM_ADD_OCULTA);
  const std::string sinCarpeta = carpeta.ruta("no-existe/red.RED");
  guion.respondeCaja(plat::IdSi);  // "Red Sin Nombre"
  guion.respondeArchivo(sinCarpeta);
  guion.respondeCaja(plat::IdSi);  // "Guardar Red Como"
  antes = guion.cajas.size() + 2;
  marco.ejecutaComando(CM_GUARDAR);
  if (antes >= guion.cajas.size())
    anota(guion, antes, tema(kAyudaVexdra, CM_GUARDAR), "Guardar", mensajes);
  for (std::size_t i = antes; i < guion.cajas.size(); ++i) {
    // The box names the file after its text: the topic shows the text alone.
    std::string texto = guion.cajas[i].texto;
    if (texto.size() >= sinCarpeta.size() &&
        texto.compare(texto.size() - sinCarpeta.size(), std::string::npos, sinCarpeta) == 0)
      texto.resize(texto.size() - sinCarpeta.size());
    mensajes.push_back({tema(kAyudaVexdra, CM_GUARDAR), texto, guion.cajas[i].titulo,
                        "Guardar en una carpeta que no existe"});
  }

  // Two neurons in one cell: no grid can show them.
  const std::string compartida = carpeta.escribe(
      "celda.RED", "ZE_Lormi\r\n  2   0\r\n1 0 0 0 0 4 4\r\n2 0 2 0 0 4 4\r\n");
  for (int comando : {CM_CARGAR, CM_INCLUIR_RED}) {
    antes = guion.cajas.size();
    guion.respondeArchivo(compartida);
    marco.ejecutaComando(comando);
    anota(guion, antes, tema(kAyudaVexdra, comando), "dos neuronas en una celda", mensajes);
  }
}

}  // namespace

std::vector<MensajeEsperado> mensajesDeLosProgramas() {
  prueba::CarpetaTemporal carpeta;
  std::vector<MensajeEsperado> mensajes;
  delEntrenador(mensajes);
  delSimulador(carpeta, mensajes);
  delDisenador(carpeta, mensajes);
  return mensajes;
}
