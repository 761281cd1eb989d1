// Undo and redo of every command that changes the network, checked against the
// network file written before the command, the grid, the selection and Modif.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "designer/model/ComandosVexdra.h"
#include "designer/model/EstadoEditor.h"
#include "core/Vexdraco.h"

namespace vexdra {
namespace {

// Everything an undo must give back, in a form that compares exactly.
struct Estado {
  std::string archivo;  // the network file as written now, IDs as they are
  std::string grilla;   // the grid's bytes
  PosGrilla tl, br;
  std::vector<std::uint16_t> origen;
  std::int16_t modif;
  // PosGrilla is compared coordinate by coordinate. A field added to Estado must be added here
  // too, or a difference in it would pass unnoticed.
  bool operator==(const Estado& o) const {
    return archivo == o.archivo && grilla == o.grilla && tl.X == o.tl.X && tl.Y == o.tl.Y &&
           br.X == o.br.X && br.Y == o.br.Y && origen == o.origen && modif == o.modif;
  }
};

// GoogleTest finds this by the argument's namespace and uses it when a comparison fails; it has to
// stay in the same namespace as Estado. The grid's bytes would be unreadable, so only their count
// is printed.
void PrintTo(const Estado& s, std::ostream* os) {
  *os << "\n" << s.archivo << "sel " << s.tl.X << "," << s.tl.Y << "-" << s.br.X << "," << s.br.Y
      << " origen " << s.origen.size() << " modif " << s.modif << " grilla " << s.grilla.size();
}

Estado estadoDe(EstadoEditor& e) {
  Estado s;
  std::ostringstream texto;
  {
    // The inner block ends disco before the text is taken, so anything written on its destruction
    // is included.
    RedNeuDisco disco(texto, kCuentaDisenador);
    e.RedNeuronal->copiar(disco);
  }
  s.archivo = texto.str();
  const Grilla& g = *e.Pantalla;
  // sizeof takes the whole table because Contenido is an array inside Grilla; with a pointer it
  // would copy only a few bytes.
  s.grilla.append(reinterpret_cast<const char*>(g.Contenido), sizeof g.Contenido);
  s.grilla.append(reinterpret_cast<const char*>(g.Posiciones), sizeof g.Posiciones);
  // Only the first Tam entries are the selection list. What lies beyond is not part of the state
  // and could make equal states compare as different.
  s.grilla.append(reinterpret_cast<const char*>(g.EnRecuadro), sizeof(std::uint16_t) * g.Tam);
  s.grilla += std::to_string(g.Tam);
  s.tl = e.RSelWinTL;
  s.br = e.RSelWinBR;
  // Likewise, only the first EnPrimerBloque entries of the origin block count.
  s.origen.assign(e.PrimerBloque.begin(), e.PrimerBloque.begin() + e.EnPrimerBloque);
  s.modif = e.Modif;
  return s;
}

// The members are public because the commands under test are lambdas outside the class that
// receive the fixture and call pon and selecciona on it.
class HistorialEditorTest : public ::testing::Test {
 public:
  // Two inputs and two hidden neurons in columns 0 to 3, an output in column 6 and
  // a freed ID 1 (so that restoring must keep IDs with a gap), connected with
  // distinct weights; the block of columns 0 to 3 is selected; saved.
  void SetUp() override {
    // This neuron takes ID 1 and is deleted below, so the inputs are 2 and 3, the hidden neurons 4
    // and 5 and the output 6.
    pon(20, 20);
    pon(0, 0, NeuEntrada);
    pon(0, 2, NeuEntrada);
    pon(3, 1);
    pon(3, 3);
    pon(6, 1, NeuSalida);
    e.borraNeurona({20, 20});
    double peso = 0.25;
    for (auto [d, h] : {std::pair{2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 6}, {5, 6}}) {
      // A new connection has weight 0, so its weight is set in a second step. The weights run from
      // 0.25 to 2.75 in steps of 0.5, and the last step in the history is a "Modificar Conexión".
      e.agregaConexion(static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(h));
      e.modificaUnaConexion(static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(h),
                            Conexion(0, 0, peso, 0));
      peso += 0.5;
    }
    selecciona({0, 0}, {3, 3});
    // Every test starts with Modif at 0 and this point as the saved state.
    e.marcaGuardado();
  }
  std::uint16_t pon(std::int16_t x, std::int16_t y, std::uint16_t tipo = NeuOculta) {
    return e.agregaNeurona({x, y}, tipo);
  }
  bool selecciona(PosGrilla ini, PosGrilla fin) {
    e.Anterior = ini;
    return e.seleccionaBloque(fin);
  }
  EstadoEditor e;
  RNClipBoard clip;
};

using Accion = std::function<void(HistorialEditorTest&, EstadoEditor&, RNClipBoard&)>;
struct CasoComando {
  const char* paso;  // the step's name in the menu
  Accion haz;        // the command
  // Last, and empty by default, so a case that needs no preparation can leave it out.
  Accion prepara = [](auto&, auto&, auto&) {};  // what comes before it and is no step
};

class CadaComando : public HistorialEditorTest,
                    public ::testing::WithParamInterface<CasoComando> {};

TEST_P(CadaComando, DeshacerDevuelveElEstadoAnteriorYRehacerElPosterior) {
  const CasoComando& caso = GetParam();
  caso.prepara(*this, e, clip);
  // Taken after prepara: a copy, an origin block or a new selection made there belongs to the
  // state that undoing must give back.
  const Estado antes = estadoDe(e);
  caso.haz(*this, e, clip);
  const Estado despues = estadoDe(e);
  // Without this, a command that did nothing would pass all the checks below.
  ASSERT_NE(antes.archivo + antes.grilla, despues.archivo + despues.grilla)
      << "the command changed nothing";
  EXPECT_EQ(despues.modif, 1);
  EXPECT_EQ(e.textoDeshacer(), std::string("&Deshacer ") + caso.paso);
  EXPECT_EQ(e.textoRehacer(), "&Rehacer");

  ASSERT_TRUE(e.deshace());
  EXPECT_EQ(estadoDe(e), antes);  // Modif 0 included: back at the saved state
  EXPECT_EQ(e.textoRehacer(), std::string("&Rehacer ") + caso.paso);
  // Redoing and then undoing again shows that each direction leaves the other one usable, not just
  // that the first undo works.
  ASSERT_TRUE(e.rehace());
  EXPECT_EQ(estadoDe(e), despues);
  ASSERT_TRUE(e.deshace());
  EXPECT_EQ(estadoDe(e), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Comandos, CadaComando,
    ::testing::Values(
        CasoComando{"Adicionar Neurona", [](auto& t, auto&, auto&) { t.pon(10, 10); }},
        CasoComando{"Borrar Neurona", [](auto&, auto& e, auto&) { e.borraNeurona({3, 1}); }},
        CasoComando{"Modificar Neurona",
                    [](auto&, auto& e, auto&) {
                      e.modificaNeurona(4, Neurona(0, 0.75, NeuSalida, 1, {}));
                    }},
        CasoComando{"Modificar Bloque de Neuronas",
                    [](auto&, auto& e, auto&) {
                      // The selected block holds neurons 2 to 5, so one step changes several
                      // neurons, the inputs' type included, and a single undo has to restore them
                      // all.
                      e.modificaNeuronasBloque(Neurona(0, -0.5, NeuOculta, 2, {}));
                    }},
        CasoComando{"Fusionar Neuronas",
                    [](auto&, auto& e, auto&) {
                      // Neurons 4 and 5 both receive from 2 and 3 and feed 6. Merging 4 into 5
                      // therefore re-aims connections onto pairs already connected, and undoing
                      // must bring back both sets with their own weights.
                      e.Anterior = {3, 1};
                      e.Presente = {3, 3};
                      e.fusiona();
                    }},
        CasoComando{"Adicionar Conexión", [](auto&, auto& e, auto&) { e.agregaConexion(6, 2); }},
        CasoComando{"Borrar Conexión", [](auto&, auto& e, auto&) { e.borraConexion(3, 5); }},
        CasoComando{"Modificar Conexión",
                    [](auto&, auto& e, auto&) {
                      e.modificaUnaConexion(4, 6, Conexion(0, 0, -3.0, 0));
                    }},
        CasoComando{"Modificar Bloque de Conexiones",
                    [](auto&, auto& e, auto&) {
                      // Applies to the four connections between the inputs and the hidden neurons;
                      // 4 to 6 and 5 to 6 have an end outside the block.
                      e.modificaConexionesBloque(Conexion(0, 0, 1.5, 0));
                    }},
        CasoComando{"Cortar", [](auto&, auto& e, auto&) { e.cortaBloque(); },
                    [](auto&, auto& e, auto& clip) { e.copiaBloque(clip); }},
        CasoComando{"Pegar",
                    [](auto&, auto& e, auto& clip) {
                      PosGrilla fin;
                      // A failed ASSERT leaves only this lambda, which must return void for it;
                      // the test itself goes on with the failure recorded.
                      ASSERT_EQ(e.pega(clip, {10, 10}, fin), ResultadoPegado::hecho);
                    },
                    [](auto&, auto& e, auto& clip) { e.copiaBloque(clip); }},
        CasoComando{"Mover", [](auto&, auto& e, auto&) { ASSERT_TRUE(e.mueveBloque({12, 4})); }},
        CasoComando{"Conectar Bloques",
                    [](auto&, auto& e, auto&) {
                      // The origin is neurons 2 to 5 and the destination neuron 6. As 4 and 5
                      // already feed it, the step adds only 2 to 6 and 3 to 6.
                      ASSERT_EQ(e.conectaBloques(), AltaConexion::agregada);
                    },
                    [](auto& t, auto& e, auto&) {
                      // The origin is taken from the selection made in SetUp, so it must be
                      // defined before the next line selects the destination.
                      e.defineOrigen();
                      ASSERT_TRUE(t.selecciona({6, 0}, {6, 2}));
                    }}),
    [](const auto& info) {
      std::string n;
      // GoogleTest accepts only letters, digits and underscores in these names, and they must
      // differ from one another. Spaces and accented letters drop out: "Borrar Neurona" becomes
      // BorrarNeurona. The cast is needed because isalpha is undefined for negative values.
      for (char c : std::string(info.param.paso))
        if (std::isalpha(static_cast<unsigned char>(c))) n += c;
      return n;
    });

TEST_F(HistorialEditorTest, LoQueNoCambiaLaRedNoEsUnPaso) {
  const std::string antes = e.textoDeshacer();
  const std::size_t pasos = e.historial().pasosDeshacibles();
  EXPECT_EQ(pon(0, 0), 0);                  // occupied cell
  EXPECT_FALSE(e.borraNeurona({15, 15}));   // empty cell
  e.agregaConexion(2, 4);                   // already there
  EXPECT_FALSE(e.borraConexion(6, 6));      // absent
  // The block is four cells wide and high; from 28 it would reach 31, past the last cell, 29.
  EXPECT_FALSE(e.mueveBloque({28, 28}));    // does not fit
  e.Anterior = e.Presente = {3, 1};
  EXPECT_FALSE(e.fusiona());                // onto itself
  EXPECT_EQ(e.textoDeshacer(), antes);
  // The name alone would not reveal an extra step with the same name as the last one; the count
  // does.
  EXPECT_EQ(e.historial().pasosDeshacibles(), pasos);
  EXPECT_FALSE(e.rehace());
}

// Modif follows the position in the history relative to the saved step, not the number of changes:
// undoing or redoing can both clear it and set it.
TEST_F(HistorialEditorTest, ElPuntoGuardadoDecideModif) {
  pon(10, 10);
  e.marcaGuardado();  // the file now holds the network with (10, 10)
  pon(11, 11);
  ASSERT_TRUE(e.deshace());
  EXPECT_EQ(e.Modif, 0);
  ASSERT_TRUE(e.deshace());
  EXPECT_EQ(e.Modif, 1) << "the state before the saved one is not in the file";
  ASSERT_TRUE(e.rehace());
  EXPECT_EQ(e.Modif, 0);
  // A new step after undoing past the save: the saved state can no longer come back.
  ASSERT_TRUE(e.deshace());
  // The new step discards the redo branch that held (10, 10), which is why Modif stays 1 both
  // after undoing and after redoing.
  pon(12, 12);
  ASSERT_TRUE(e.deshace());
  EXPECT_EQ(e.Modif, 1);
  ASSERT_TRUE(e.rehace());
  EXPECT_EQ(e.Modif, 1);
}

TEST_F(HistorialEditorTest, UnaSecuenciaAlAzarSeDeshaceHastaElPrincipio) {
  // A fixed seed, so that a failing sequence repeats on the next run.
  std::mt19937 azar(26);
  const Estado inicio = estadoDe(e);
  const std::size_t pasosInicio = e.historial().pasosDeshacibles();
  const auto celda = [&] {
    // Only 12 x 12 of the 30 x 30 cells are used, so that commands often meet an occupied cell, a
    // neuron to delete or one to merge.
    return PosGrilla{static_cast<std::int16_t>(azar() % 12), static_cast<std::int16_t>(azar() % 12)};
  };
  // From 1 to 20, so some IDs name no neuron and those requests must be turned down without harm.
  const auto id = [&] { return static_cast<std::uint16_t>(1 + azar() % 20); };
  for (int i = 0; i < 400; ++i) {
    switch (azar() % 10) {
      case 0: case 1: e.agregaNeurona(celda(), static_cast<std::uint16_t>(azar() % 3)); break;
      case 2: e.borraNeurona(celda()); break;
      case 3: e.agregaConexion(id(), id()); break;
      case 4: e.borraConexion(id(), id()); break;
      case 5: e.Anterior = celda(); e.Presente = celda(); e.fusiona(); break;
      case 6: selecciona(celda(), celda()); break;
      case 7: {
        // An earlier selection may have covered an empty area, which leaves nothing to copy, cut
        // or move.
        if (!e.haySeleccion()) break;
        e.copiaBloque(clip);
        if (azar() % 2) e.cortaBloque();
        break;
      }
      // The clipboard may still be empty here, or the block may not fit; the result is not checked
      // because a refused paste is a valid outcome.
      case 8: { PosGrilla fin; e.pega(clip, celda(), fin); break; }
      case 9: if (e.haySeleccion()) e.mueveBloque(celda()); break;
    }
  }
  const Estado fin = estadoDe(e);
  // Many of the 400 rounds may be refused and add no step; this makes sure that enough real ones
  // were recorded for the test to mean something.
  ASSERT_GT(e.historial().pasosDeshacibles(), pasosInicio + 100);
  while (e.historial().pasosDeshacibles() > pasosInicio) ASSERT_TRUE(e.deshace());
  EXPECT_EQ(estadoDe(e), inicio);
  // Undone to the start of the first window's life, the network is empty again.
  while (e.deshace()) {
  }
  // Holds only if the history kept every step back to the first neuron of SetUp, with none dropped
  // for memory.
  EXPECT_EQ(e.RedNeuronal->numNeuronas(), 0);
  while (e.rehace()) {
  }
  // Redoing passes through the steps of SetUp too, and must end exactly where the random commands
  // did.
  EXPECT_EQ(estadoDe(e), fin);
}

TEST(HistorialEditor, LaMemoriaAcotadaGuardaAlMenosCienPasos) {
  HistorialEditor h(0);  // every step is over the budget
  for (int i = 0; i < 150; ++i) {
    InstantaneaEditor s;
    s.grilla = std::make_unique<Grilla>();
    // The snapshot owns its grid through a unique_ptr, so it can be moved into the history but not
    // copied.
    h.anota("Paso " + std::to_string(i), std::move(s));
  }
  // With a budget of 0 the oldest steps are dropped until only the guaranteed minimum is left. The
  // newest are kept, so the next to undo is still the last one, "Paso 149".
  EXPECT_EQ(h.pasosDeshacibles(), kPasosMinimos);
  EXPECT_EQ(h.nombreDeshacer(), "Paso 149");
  EXPECT_FALSE(h.enLimpio());
  InstantaneaEditor actual;
  // Undoes until nothing is left. The oldest state that can still be reached is a later one than
  // the clean start, so enLimpio must remain false even here.
  while (h.deshace(actual)) {
  }
  EXPECT_FALSE(h.enLimpio()) << "the clean state was dropped with the oldest steps";
}

TEST_F(HistorialEditorTest, ElMenuGrisaYNombraLosPasos) {
  const auto estado = [&](int id) {
    for (auto [i, hab] : e.estadoMenu(false))
      if (i == id) return hab;
    // A missing item is reported as a failure, not taken for a grayed one.
    ADD_FAILURE() << id;
    return false;
  };
  e.copiaBloque(clip);
  e.cortaBloque();
  EXPECT_TRUE(estado(CM_DESHACER));
  EXPECT_FALSE(estado(CM_REHACER));
  e.deshace();
  // With the cut undone, the next step is the last weight set in SetUp: selecting, saving and
  // copying came after it and are not steps.
  EXPECT_EQ(e.textoDeshacer(), "&Deshacer Modificar Conexión");
  EXPECT_TRUE(estado(CM_REHACER));
  EXPECT_EQ(e.textoRehacer(), "&Rehacer Cortar");
}

}  // namespace
}  // namespace vexdra
