// Building a generated program with the documented compiler line and running it.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/apoyo/CarpetaTemporal.h"

inline const std::string kRaizRepositorio =
    std::filesystem::path(RN_EXAMPLES_DIR).parent_path().string();

// The README's command, run from the network's folder, with the repository root
// spelt out instead of "..".
inline std::string lineaCompilacion(const std::string& programa) {
  std::string carpeta = kRaizRepositorio + "/simulator/programa";
  return "g++ -std=c++20 -I " + carpeta + " " + programa + " " + carpeta + "/Vexdraco.cpp " +
         carpeta + "/Kelto.cpp -o xor";
}

// Runs 'comando' in 'carpeta' with 'entrada' on standard input, expecting it to exit
// with 'estado'; its standard output.
inline std::string ejecuta(const prueba::CarpetaTemporal& carpeta, const std::string& comando,
                           const std::string& entrada, int estado = EXIT_SUCCESS) {
  std::string archivoEntrada = carpeta.escribe("entrada.txt", entrada);
  std::string orden = "cd '" + carpeta.ruta().string() + "' && " + comando + " < '" +
                      archivoEntrada + "' > salida.txt 2>&1";
  const int espera = std::system(orden.c_str());
  EXPECT_TRUE(WIFEXITED(espera)) << orden;
  EXPECT_EQ(WEXITSTATUS(espera), estado)
      << orden << "\n" << prueba::leeArchivo(carpeta.ruta("salida.txt"));
  return prueba::leeArchivo(carpeta.ruta("salida.txt"));
}
