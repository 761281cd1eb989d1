// The trainer's file commands: choosing the plug-in, loading the network and the
// pattern sets through it, saving, and the question asked on closing.
#include <algorithm>
#include <cctype>

#include "trainer/ui/ComandosMurvo.h"
#include "anfitrion/contrato/GradelAPI.h"
#include "anfitrion/GuardadoVerificado.h"
#include "platform/Interaccion.h"
#include "trainer/ui/MurvorenaWindow.h"

namespace murvo {

namespace {

constexpr const char* kErrorRed = "Error cargando Red";
constexpr const char* kErrorPatrones = "Error en Archivo de Patrones";

// What the pattern loader's code means to the user; empty for success.
std::string textoErrorPatrones(std::uint16_t codigo) {
  switch (codigo) {
    case INICIALIZAPAT_CARGADO: return "";
    case INICIALIZAPAT_SINTAXIS_LINEA:
    case INICIALIZAPAT_SINTAXIS_VALOR: return "Error de sintaxis...!!";
    case INICIALIZAPAT_VACIO: return "Archivo de patrones vacio...!!";
    case INICIALIZAPAT_SIN_MEMORIA: return "No hay memoria suficiente...!!";
    case INICIALIZAPAT_NO_CORRESPONDE:
      return "Archivo de patrones no \n corresponde a la red...!!";
    default: return "No se pudo cargar el archivo de patrones...!!";
  }
}

}  // namespace

int MurvorenaWindow::CargarAlgoritmo(const std::string& NA) {
  const LibreriaAlgoritmo::Resultado r = libreria.cargar(NA);
  if (r == LibreriaAlgoritmo::Cargada) return 0;
  plat::MessageBox(nullptr,
                   r == LibreriaAlgoritmo::NoSeCargo ? "No se pudo cargar la libreria..!!"
                                                     : "Formato de la libreria erroneo..!!",
                   "Error...!!", plat::Icono::Exclamacion, plat::Botones::Ok);
  return 1;
}

int MurvorenaWindow::Cargar(const std::string& NA) {
  const std::uint16_t codigo = libreria.entradas().inicializaRed(NA.c_str());
  const char* texto = codigo == INICIALIZARED_SIN_MEMORIA    ? "Memoria insuficiente...!!!"
                      : codigo == INICIALIZARED_NO_MULTICAPA ? "La Red no es Multicapa...!!!"
                      : codigo == INICIALIZARED_FORMATO_INCOMPATIBLE
                          ? "Formato de Red no Compatible...!!!"
                          : nullptr;
  if (texto != nullptr)
    plat::MessageBox(this, texto, kErrorRed, plat::Icono::Informacion, plat::Botones::Ok);
  return codigo == INICIALIZARED_CARGADA ? 0 : 1;
}

int MurvorenaWindow::CargarPatron(const std::string& NA) {
  const std::string texto = textoErrorPatrones(libreria.entradas().inicializaPat(NA.c_str(), 0));
  if (texto.empty()) return 0;
  plat::MessageBox(this, texto, kErrorPatrones, plat::Icono::Informacion, plat::Botones::Ok);
  return 1;
}

int MurvorenaWindow::CargarPatronGenera(const std::string& NA) {
  const std::string texto = textoErrorPatrones(libreria.entradas().inicializaPat(NA.c_str(), 1));
  if (texto.empty()) return 0;
  plat::MessageBox(this, texto, kErrorPatrones, plat::Icono::Exclamacion, plat::Botones::Ok);
  return 1;
}

bool MurvorenaWindow::Salvar(const std::string& NA) {
  const HuellaArchivo antes = HuellaArchivo::de(NA);
  libreria.entradas().salvar(NA.c_str());
  if (guardadoCompleto(antes, NA)) return true;
  plat::MessageBox(this, "No se pudo guardar la red..!!", "Error guardando Red",
                   plat::Icono::Informacion, plat::Botones::Ok);
  return false;
}

bool MurvorenaWindow::pideArchivo(ClaseArchivo clase, plat::TipoArchivo tipo, const char* titulo,
                                  std::string& ruta) {
  return carpetas.pide({this, tipo, titulo}, ruta, static_cast<std::size_t>(clase));
}

void MurvorenaWindow::olvidaAlgoritmo() {
  Estado.HayRed = 0;
  Estado.NombreArchivo = kSinArchivo;
  Estado.HayPatron = 0;
  Estado.NombrePatrones = kSinArchivo;
  Estado.HayGenera = 0;
  Estado.NombreGenera = kSinArchivo;
  Estado.error1 = Estado.error2 = Estado.error3 = 0.0f;
  Estado.limpiaGraficas();
  Estado.IteracionMejor = -1;
  Estado.Nuevo = 0;
  Estado.Modif = 0;
  actualizaVistaViva(true);
}

bool MurvorenaWindow::puedeDescartarRed() {
  return !Estado.HayRed || !Estado.Modif || CMSalvarArchivo() != plat::IdCancelar;
}

void MurvorenaWindow::CMAbrirAlgoritmo() {
  // A new plug-in forgets the network it holds: a trained one is offered for saving first.
  if (!puedeDescartarRed()) return;
  std::string ruta = "*.so";
  if (!pideArchivo(ClaseArchivo::Algoritmo, plat::TipoArchivo::Abrir,
                   "Libreria Algoritmo de Entrenamiento", ruta))
    return;
  abreAlgoritmo(ruta);
}

void MurvorenaWindow::abreAlgoritmo(const std::string& ruta) {
  Estado.Modif = 0;
  Estado.NombreAlgoritmo = ruta;
  Estado.HayAlgoritmo = !CargarAlgoritmo(Estado.NombreAlgoritmo);
  if (!Estado.HayAlgoritmo) Estado.NombreAlgoritmo = kSinArchivo;
  // The previous plug-in held the network and the sets: they are gone either way.
  olvidaAlgoritmo();
  Invalidate();
  cambiaMenu();
}

void MurvorenaWindow::CMAbrirArchivo() {
  if (!Estado.HayAlgoritmo) return;  // the network is read by the plug-in
  // Loading replaces the network on screen: one trained since it was loaded or saved
  // is offered for saving first, as closing does.
  if (!puedeDescartarRed()) return;
  std::string ruta = "*.RED";
  if (!pideArchivo(ClaseArchivo::Red, plat::TipoArchivo::Abrir, "Cargar Red", ruta)) return;
  abreRed(ruta);
}

void MurvorenaWindow::abreRed(const std::string& ruta) {
  if (!Estado.HayAlgoritmo) return;
  Estado.Modif = 0;
  Estado.NombreArchivo = ruta;
  Estado.HayRed = !Cargar(Estado.NombreArchivo);
  if (!Estado.HayRed) {
    Estado.NombreArchivo = kSinArchivo;
  } else if (plat::MessageBox(this, "Inicializar pesos?", "Cargar Red", plat::Icono::Pregunta,
                              plat::Botones::SiNo) == plat::IdSi) {
    libreria.entradas().inicializaPeso();
  }
  // The plug-in keeps the old sets but no longer checks them: load them again.
  if (Estado.HayGenera) {
    Estado.HayGenera = 0;
    Estado.error3 = 0.0f;
    Estado.NombreGenera = kSinArchivo;
  }
  if (Estado.HayPatron) {
    Estado.HayPatron = 0;
    Estado.NombrePatrones = kSinArchivo;
  }
  Estado.limpiaGraficas();
  Estado.IteracionMejor = -1;  // the kept iteration belonged to the network before
  Estado.Nuevo = 0;
  Estado.Modif = 0;
  Invalidate();
  cambiaMenu();
  actualizaVistaViva(true);
  patronesVistaViva();
}

void MurvorenaWindow::CMAbrirPatron() {
  if (!Estado.HayRed) return;
  std::string ruta = "*.PAT";
  if (pideArchivo(ClaseArchivo::Patrones, plat::TipoArchivo::Abrir, "Cargar Patrones", ruta)) {
    abrePatrones(ruta);
    return;
  }
  Invalidate();
  cambiaMenu();
}

void MurvorenaWindow::abrePatrones(const std::string& ruta) {
  if (!Estado.HayRed) return;
  Estado.NombrePatrones = ruta;
  Estado.Saturacion.reinicia();  // what the last run showed was about other patterns
  Estado.HayPatron = !CargarPatron(Estado.NombrePatrones);
  if (!Estado.HayPatron) Estado.NombrePatrones = kSinArchivo;
  patronesVistaViva();
  Estado.HayGenera = 0;
  Estado.error3 = 0.0f;
  Estado.NombreGenera = kSinArchivo;
  Invalidate();
  cambiaMenu();
}

void MurvorenaWindow::CMGeneraliza() {
  if (Estado.HayGenera) {
    Estado.HayGenera = 0;
    Estado.error3 = 0.0f;
    Estado.NombreGenera = kSinArchivo;
    cambiaMenu();
    Invalidate();
    return;
  }
  if (!Estado.HayPatron) return;
  std::string ruta = "*.PAT";
  if (pideArchivo(ClaseArchivo::Patrones, plat::TipoArchivo::Abrir,
                  "Patrones Error de Generalización", ruta)) {
    abreGeneraliza(ruta);
    return;
  }
  Invalidate();
  cambiaMenu();
}

void MurvorenaWindow::abreGeneraliza(const std::string& ruta) {
  if (!Estado.HayPatron) return;
  Estado.NombreGenera = ruta;
  Estado.HayGenera = !CargarPatronGenera(Estado.NombreGenera);
  if (!Estado.HayGenera) Estado.NombreGenera = kSinArchivo;
  Invalidate();
  cambiaMenu();
}

namespace {

bool terminaEn(const std::string& ruta, const std::string& extension) {
  if (ruta.size() < extension.size()) return false;
  const std::string cola = ruta.substr(ruta.size() - extension.size());
  return std::equal(cola.begin(), cola.end(), extension.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

void MurvorenaWindow::abreArchivos(const std::vector<std::string>& rutas) {
  std::string algoritmo, red;
  std::vector<std::string> patrones;
  for (const std::string& ruta : rutas) {
    if (terminaEn(ruta, ".so")) algoritmo = ruta;
    else if (terminaEn(ruta, ".pat")) patrones.push_back(ruta);
    else red = ruta;  // anything else is offered as a network, which refuses what is none
  }
  // The network is read by a plug-in: without one named, the one that comes with the
  // toolkit, from the folder the plug-in dialog opens in.
  if (algoritmo.empty() && !Estado.HayAlgoritmo && (!red.empty() || !patrones.empty()))
    algoritmo = carpetaAlgoritmos() + "/libGradel.so";
  if (!algoritmo.empty()) abreAlgoritmo(algoritmo);
  if (!red.empty()) abreRed(red);
  if (!patrones.empty()) abrePatrones(patrones[0]);
  if (patrones.size() > 1) abreGeneraliza(patrones[1]);
}

int MurvorenaWindow::CMSalvarArchivo() {
  if (!Estado.HayRed) return plat::IdCancelar;
  const std::string archivoDeLaRed = Estado.NombreArchivo;
  const int respuesta = preguntaYSalva();
  // Unless it was saved, the network is still in the file it was in: the panel says so.
  if (respuesta != plat::IdSi && Estado.NombreArchivo != archivoDeLaRed) {
    Estado.NombreArchivo = archivoDeLaRed;
    Invalidate();
  }
  return respuesta;
}

int MurvorenaWindow::preguntaYSalva() {
  if (Estado.Nuevo) {
    Estado.NombreArchivo = "*.RED";
    const bool aceptado =
        pideArchivo(ClaseArchivo::Red, plat::TipoArchivo::Guardar, "Guardar Red", Estado.NombreArchivo);
    // The panel shows the name buffer, which the dialog has just rewritten.
    Invalidate();
    if (!aceptado) return plat::IdCancelar;
  }
  const int respuesta = plat::MessageBox(this, Estado.NombreArchivo, "Salvar Red Como",
                                         plat::Icono::Pregunta, plat::Botones::SiNoCancelar);
  if (respuesta != plat::IdSi) return respuesta;
  // A failed save keeps both flags, so that closing asks again.
  if (!Salvar(Estado.NombreArchivo)) return plat::IdCancelar;
  Estado.Nuevo = 0;
  Estado.Modif = 0;
  return respuesta;
}

int MurvorenaWindow::CMSalvarComoArchivo() {
  if (!Estado.HayRed) return plat::IdCancelar;
  Estado.Nuevo = 1;
  return CMSalvarArchivo();
}

bool MurvorenaWindow::CanClose() {
  // The questions below run nested loops in which the timer goes on ticking: stop the
  // run first, so that the network saved is the one on screen.
  const bool corria = Estado.Iterando != 0;
  CMParar();
  if (!Estado.Modif || CMSalvarArchivo() != plat::IdCancelar) return true;
  // Cancel puts things back as they were: a run in progress goes on.
  if (corria) reanuda();
  return false;
}

}  // namespace murvo
