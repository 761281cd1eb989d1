// Within one menu, two entries with the same underlined letter make that letter only
// move between them: Alt+E then D must run the item it names, whether the other one is
// grayed or not. Checked over every program's bars as they are built.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "trainer/ui/MenuMurvo.h"
#include "platform/Menu.h"
#include "simulator/ui/MenuKelto.h"
#include "designer/ui/MenuVexdra.h"

namespace {

// The letter after the first single "&" of 'texto', lower-cased; 0 when there is none.
char letraSubrayada(const std::string& texto) {
  for (std::size_t i = 0; i + 1 < texto.size(); ++i) {
    if (texto[i] != '&') continue;
    if (texto[i + 1] == '&') { ++i; continue; }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(texto[i + 1])));
  }
  return 0;
}

// "Menu: letter 'x' in «A» and «B»" for every clash in 'entradas' and in their popups.
void buscaRepetidas(const std::string& menu, const std::vector<plat::ElementoMenu>& entradas,
                    std::vector<std::string>& repetidas) {
  std::map<char, std::string> vistas;
  for (const plat::ElementoMenu& e : entradas) {
    if (e.tipo == plat::ElementoMenu::Tipo::Separador) continue;
    if (const char letra = letraSubrayada(e.texto)) {
      auto [pos, nueva] = vistas.emplace(letra, e.texto);
      if (!nueva) repetidas.push_back(menu + ": '" + letra + "' en «" + pos->second + "» y «" + e.texto + "»");
    }
    if (e.tipo == plat::ElementoMenu::Tipo::Popup) buscaRepetidas(menu + " > " + e.texto, e.hijos, repetidas);
  }
}

TEST(LetrasMenus, NoTwoEntriesOfOneMenuShareTheirLetter) {
  const std::map<std::string, plat::TablaMenu> barras = {
      {"Vexdra", vexdra::tablaMenuVexdra()},
      {"Murvo", murvo::tablaMenuPrincipal()},
      {"Murvo entrenando", murvo::tablaMenuParar()},
      {"Kelto", kelto::tablaMenuKelto()},
  };
  for (const auto& [programa, tabla] : barras) {
    std::vector<std::string> repetidas;
    buscaRepetidas(programa, tabla, repetidas);
    for (const std::string& r : repetidas) ADD_FAILURE() << r;
  }
}

}  // namespace
