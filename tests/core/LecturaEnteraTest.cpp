// The one whole-file reader: every byte of a file or of what is left of a stream,
// or nothing at all.
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>

#include "CarpetaTemporal.h"
#include "LecturaEntera.h"

namespace {

// Past the first read and the first doubling of the buffer, with bytes text
// readers would stop at or change.
std::string contenidoLargo() {
  std::string t;
  const std::string raros("linea\r\n\0\x1a\xff", 10);
  for (int i = 0; t.size() < 200 * 1024; ++i) t += raros + std::to_string(i);
  return t;
}

TEST(LecturaEntera, ReadsEveryByteOfAFileOrOfWhatIsLeftOfAStream) {
  prueba::CarpetaTemporal carpeta;
  const std::string largo = contenidoLargo();
  for (const std::string& contenido : {std::string(), std::string("x"), largo}) {
    const std::string ruta = carpeta.escribe("archivo", contenido);
    std::string leido = "previo";
    ASSERT_TRUE(leeArchivoEntero(ruta.c_str(), leido));
    EXPECT_EQ(leido, contenido);
  }
  std::istringstream flujo(largo);
  flujo.ignore(5);
  std::string resto;
  ASSERT_TRUE(leeFlujoEntero(flujo, resto));
  EXPECT_EQ(resto, largo.substr(5));
}

TEST(LecturaEntera, WhatCannotBeReadLeavesTheTextAsItWas) {
  prueba::CarpetaTemporal carpeta;
  std::string texto = "previo";
  EXPECT_FALSE(leeArchivoEntero(nullptr, texto));
  EXPECT_FALSE(leeArchivoEntero(carpeta.ruta("no-existe").c_str(), texto));
  EXPECT_EQ(errno, ENOENT);
  // A folder opens but cannot be read; callers tell it apart by errno.
  EXPECT_FALSE(leeArchivoEntero(carpeta.ruta().c_str(), texto));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_EQ(texto, "previo");
  std::istringstream roto("datos");
  roto.setstate(std::ios::badbit);
  EXPECT_FALSE(leeFlujoEntero(roto, texto));
  EXPECT_EQ(texto, "previo");
}

// A format's bound stops the read one byte past it, whatever the input: a file
// that fits is read whole, and an endless device is not read to its end.
TEST(LecturaEntera, StopsOnceTheInputPassesItsBound) {
  prueba::CarpetaTemporal carpeta;
  const std::string largo = contenidoLargo();
  const std::string ruta = carpeta.escribe("archivo", largo);
  std::string texto = "previo";
  ASSERT_TRUE(leeArchivoEntero(ruta.c_str(), texto, largo.size()));
  EXPECT_EQ(texto, largo);
  texto = "previo";
  EXPECT_FALSE(leeArchivoEntero(ruta.c_str(), texto, largo.size() - 1));
  EXPECT_EQ(errno, EFBIG);
  EXPECT_FALSE(leeArchivoEntero("/dev/zero", texto, 100 * 1024));
  EXPECT_EQ(errno, EFBIG);
  std::istringstream flujo(largo);
  EXPECT_FALSE(leeFlujoEntero(flujo, texto, 1000));
  EXPECT_EQ(errno, EFBIG);
  EXPECT_EQ(texto, "previo");
}

}  // namespace
