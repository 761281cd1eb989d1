#include "tests/platform/x11/EscritorioX11.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

namespace prueba {

namespace {

// Starts 'programa' with 'argumentos', its output discarded, closing 'cerrar' in the
// child; the child ends with this process.
pid_t lanza(const std::string& programa, const std::vector<std::string>& argumentos, int cerrar = -1) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (cerrar >= 0) close(cerrar);
  if (FILE* nulo = std::fopen("/dev/null", "w")) {
    dup2(fileno(nulo), STDOUT_FILENO);
    dup2(fileno(nulo), STDERR_FILENO);
  }
  std::vector<char*> args{const_cast<char*>(programa.c_str())};
  for (const std::string& a : argumentos) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(programa.c_str(), args.data());
  _exit(127);
}

void termina(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// True when a window manager announces itself on the root window of 'c'.
bool hayGestor(xcb_connection_t* c) {
  const char nombre[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atomo =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof nombre - 1, nombre), nullptr);
  if (!atomo) return false;
  const xcb_atom_t a = atomo->atom;
  free(atomo);
  if (a == XCB_ATOM_NONE) return false;
  xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_get_property_reply_t* p = xcb_get_property_reply(
      c, xcb_get_property(c, 0, raiz, a, XCB_ATOM_WINDOW, 0, 1), nullptr);
  const bool hay = p && xcb_get_property_value_length(p) > 0;
  free(p);
  return hay;
}

// True once the window manager answers a map request: a probe window is mapped and
// must become viewable. The manager announces itself before it has read its first
// requests, and a program's first window shown right then was once never exposed in
// 20 s on an idle machine; the probe maps again whenever a try goes unanswered.
bool gestorAtiende(xcb_connection_t* c, std::chrono::steady_clock::time_point limite) {
  const xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t sonda = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, sonda, pantalla->root, 0, 0, 10, 10, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, pantalla->root_visual, 0, nullptr);
  bool visible = false;
  while (!visible && !xcb_connection_has_error(c) && std::chrono::steady_clock::now() < limite) {
    xcb_unmap_window(c, sonda);
    xcb_map_window(c, sonda);
    xcb_flush(c);
    const auto intento = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!visible && std::chrono::steady_clock::now() < intento) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      xcb_get_window_attributes_reply_t* a =
          xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, sonda), nullptr);
      visible = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
      free(a);
    }
  }
  xcb_destroy_window(c, sonda);
  xcb_flush(c);
  return visible;
}

}  // namespace

EscritorioX11::EscritorioX11() {
  for (const char* programa : {"Xvfb", "openbox", "xdotool"})
    if (QStandardPaths::findExecutable(programa).isEmpty()) {
      razon_ = std::string("falta el programa ") + programa;
      return;
    }
  if (arrancaServidor()) arrancaGestor();
}

EscritorioX11::~EscritorioX11() {
  termina(gestor_);
  termina(servidor_);
}

bool EscritorioX11::arrancaServidor() {
  int tubo[2];
  if (pipe(tubo) != 0) {
    razon_ = "sin tubería para el servidor X";
    return false;
  }
  // The server picks a free display and writes its number on the pipe.
  servidor_ = lanza("Xvfb", {"-displayfd", std::to_string(tubo[1]), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"},
                    tubo[0]);
  close(tubo[1]);
  std::string numero;
  pollfd p{tubo[0], POLLIN, 0};
  while (numero.find('\n') == std::string::npos && poll(&p, 1, 15000) > 0) {
    char buf[16];
    const ssize_t n = read(tubo[0], buf, sizeof buf);
    if (n <= 0) break;
    numero.append(buf, static_cast<std::size_t>(n));
  }
  close(tubo[0]);
  if (numero.find('\n') == std::string::npos) {
    razon_ = "el servidor X virtual no arrancó";
    return false;
  }
  numero.resize(numero.find('\n'));
  setenv("DISPLAY", (":" + numero).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  return true;
}

bool EscritorioX11::arrancaGestor() {
  gestor_ = lanza("openbox", {});
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  bool hay = false;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!xcb_connection_has_error(c) && !(hay = hayGestor(c)) &&
         std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  hay = hay && gestorAtiende(c, limite);
  xcb_disconnect(c);
  if (!hay) razon_ = "el gestor de ventanas no arrancó";
  return hay;
}

bool xdotool(const QStringList& argumentos) { return QProcess::execute("xdotool", argumentos) == 0; }

bool clicEn(QPoint pantalla) {
  return xdotool({"mousemove", QString::number(pantalla.x()), QString::number(pantalla.y()),
                  "click", "1"});
}

bool esperaHasta(const std::function<bool()>& condicion, int ms) {
  return QTest::qWaitFor(condicion, ms);
}

}  // namespace prueba
