// The training algorithms beside lormi: every lib<Nombre>.so in the plug-ins' folder,
// known by its short name (the lower-case Nombre), and the help section that lists
// them with their named parameters.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lormi {

struct AlgoritmoHallado {
  std::string corto;  // "resiliente"
  std::string ruta;   // ".../algoritmos/libResiliente.so"
};

// The plug-ins' folder beside the program, where the trainer's dialog opens
// ("algoritmos" when the program's path cannot be had).
std::string carpetaDeAlgoritmos();
// A library lormi was given with -a: a short name of one in carpetaDeAlgoritmos() or
// a path; 'porOmision' (gradel) when none was given.
std::string algoritmoPedido(const std::optional<std::string>& dado);

// The libraries in 'carpeta', by short name; none when it cannot be read.
std::vector<AlgoritmoHallado> algoritmosEn(const std::string& carpeta);
// The library 'nombre' stands for: a short name (letter case aside) of one in
// 'carpeta'; anything with a '/' or a ".so", or no such name, is a path as given.
std::string rutaDeAlgoritmo(const std::string& nombre, const std::string& carpeta);
// The short names in 'carpeta', separated by commas ("gradel, lotes").
std::string nombresCortos(const std::string& carpeta);
// Each algorithm found with its parameters, their values for a new network and limits.
std::string ayudaAlgoritmos(const std::string& carpeta);

}  // namespace lormi
