// Runs the built lormi (or another program) as a user's shell would: in a folder,
// with its standard streams captured, and tells how it ended.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/apoyo/CarpetaTemporal.h"

// How a run ended and what it wrote.
struct Ejecucion {
  int codigo = -1;  // the exit status; -1 when it did not exit normally
  std::string salida;
  std::string errores;
};

// Starts 'programa' with 'argumentos' in 'carpeta', reading 'entrada' and writing
// its streams into the folder 'flujos'; the child's pid.
inline pid_t iniciaEn(const std::filesystem::path& carpeta, const std::string& programa,
                      const std::vector<std::string>& argumentos, const std::string& entrada,
                      const std::filesystem::path& flujos) {
  prueba::escribeArchivo(flujos / "entrada", entrada);
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (::chdir(carpeta.c_str()) != 0) ::_exit(126);
  const int in = ::open((flujos / "entrada").c_str(), O_RDONLY);
  const int out = ::open((flujos / "salida").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = ::open((flujos / "errores").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(in, 0);
  ::dup2(out, 1);
  ::dup2(err, 2);
  std::vector<char*> argv{const_cast<char*>(programa.c_str())};
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(programa.c_str(), argv.data());
  ::_exit(127);
}

// Waits for 'pid' and collects what it wrote.
inline Ejecucion espera(pid_t pid, const std::filesystem::path& flujos) {
  Ejecucion e;
  int estado = 0;
  ::waitpid(pid, &estado, 0);
  if (WIFEXITED(estado)) e.codigo = WEXITSTATUS(estado);
  e.salida = prueba::leeArchivo(flujos / "salida");
  e.errores = prueba::leeArchivo(flujos / "errores");
  return e;
}

// Runs 'programa' in 'carpeta' to its end. The streams are kept in a scratch
// folder of their own, so that the run's folder holds only what the program wrote.
inline Ejecucion ejecutaEn(const std::filesystem::path& carpeta, const std::string& programa,
                           const std::vector<std::string>& argumentos,
                           const std::string& entrada = "") {
  const prueba::CarpetaTemporal flujos;
  return espera(iniciaEn(carpeta, programa, argumentos, entrada, flujos.ruta()), flujos.ruta());
}

// Runs the built lormi in 'carpeta'.
inline Ejecucion ejecutaLormi(const std::filesystem::path& carpeta, const std::vector<std::string>& argumentos) {
  return ejecutaEn(carpeta, RN_BIN_DIR "/lormi", argumentos);
}

// The names of the files in 'carpeta'.
inline std::set<std::string> archivosEn(const std::filesystem::path& carpeta) {
  std::set<std::string> nombres;
  for (const auto& e : std::filesystem::directory_iterator(carpeta))
    nombres.insert(e.path().filename().string());
  return nombres;
}
