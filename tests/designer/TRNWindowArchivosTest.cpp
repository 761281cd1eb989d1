// New, loaded and saved networks: anonymous names, the save questions and their
// answers, failures, and including a network file into the clipboard.
#include <filesystem>
#include <functional>

#include "tests/designer/VentanaVexdra.h"

#include "designer/model/ArchivoRedDis.h"
#include "tests/designer/RegistroRed.h"

namespace vexdra {
namespace {

using Lineas = std::vector<std::string>;

// Adds to the window fixture the means to open, write and read back network files. A test queues
// its answers in guion before the action that asks for them, then looks in guion.cajas and
// guion.archivos for the boxes and file dialogs that came up.
class TRNWindowArchivos : public VentanaVexdra {
 protected:
  // "&Cargar" of 'ruta'.
  TRNWindow& abre(const std::string& ruta) {
    // The dialog opens and closes inside the command, so its answer has to be waiting. Afterwards
    // the active window is the one the command opened.
    guion.respondeArchivo(ruta);
    m->ejecutaComando(CM_CARGAR);
    return prepara(activa());
  }
  // A network file written by hand: the magic line, counts, records.
  std::string archivo(const std::string& nombre, const Lineas& neuronas, const Lineas& conexiones) {
    // The counts come from the lists themselves, so a file written here always agrees with its own
    // header. Neurons go before connections, and a neuron's record ends with its column and row.
    std::string t = "ZE_Lormi\r\n" + std::to_string(neuronas.size()) + " " +
                    std::to_string(conexiones.size()) + "\r\n";
    for (const auto& l : neuronas) t += l + "\r\n";
    for (const auto& l : conexiones) t += l + "\r\n";
    return carpeta.escribe(nombre, t);
  }
  // Reads the file with the model's loader, not through a window, so it shows what reached the
  // disk. A failed load is reported but does not stop the test.
  Lineas neuronasDe(const std::string& ruta) {
    RedNeuDis red;
    EXPECT_EQ(cargaRedDis(ruta.c_str(), red), CargaRed::cargada);
    return registro(red).Neuronas;
  }
};

TEST_F(TRNWindowArchivos, NewWindowsAreNamedAnonimZeroZeroOnwards) {
  for (const char* nombre : {"anonim00.red", "anonim01.red", "anonim02.red"}) {
    TRNWindow& w = nueva();
    EXPECT_EQ(w.titulo(), std::string(nombre) + "   Esc:1/3");
    EXPECT_EQ(w.editor().Nuevo, 1);
  }
  // The counter is padded to two digits, so 7 gives anonim07.red. That name has 12 characters,
  // like the earlier ones, and is not looked up as a file.
  m->contAnonimo = 7;
  TRNWindow& siete = nueva();
  EXPECT_EQ(siete.editor().NombreArchivo, "anonim07.red");
  EXPECT_EQ(siete.editor().Nuevo, 1);
  EXPECT_TRUE(guion.cajas.empty());

  // With counter 100 the name has 13 characters: it names a file, which is missing,
  // so the window holds a new network and counts as new.
  m->contAnonimo = 100;
  TRNWindow& cien = nueva();
  EXPECT_EQ(cien.editor().NombreArchivo, "anonim100.red");
  EXPECT_EQ(cien.editor().Nuevo, 1);
  // The check for no boxes above makes this one the work of the 13-character name.
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "Formato de Archivo Incompatible,\n se creará uno nuevo.");
  EXPECT_EQ(guion.cajas[0].titulo, "Error");
  EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Exclamacion);
  EXPECT_EQ(cien.editor().RedNeuronal->numNeuronas(), 0);
}

TEST_F(TRNWindowArchivos, ALoadedFileShowsItsNeuronsInTheirCells) {
  TRNWindow& w = abre(std::string(RN_EXAMPLES_DIR) + "/xor.RED");
  EXPECT_EQ(w.editor().Nuevo, 0);
  EXPECT_EQ(w.editor().Modif, 0);
  EXPECT_EQ(w.editor().RedNeuronal->numNeuronas(), 5);
  EXPECT_EQ(w.editor().RedNeuronal->numConexiones(), 6);
  // idEn takes a cell as column and row and answers the id of the neuron there, or 0 for an empty
  // cell.
  EXPECT_EQ(w.editor().idEn({2, 3}), 1);
  EXPECT_EQ(w.editor().idEn({10, 5}), 5);
  EXPECT_EQ(w.titulo(), std::string(RN_EXAMPLES_DIR) + "/xor.RED   Esc:1/3");
  ASSERT_EQ(guion.archivos.size(), 1u);
  EXPECT_EQ(guion.archivos[0].rutaInicial, "*.RED");
  EXPECT_EQ(guion.archivos[0].titulo, "Cargar Red");
}

TEST_F(TRNWindowArchivos, AFileWhoseNeuronsShareACellIsRefusedAndOpensEmpty) {
  // Both records end in 2 2, the same cell. The rest of the file is well formed, so the shared
  // cell is the reason for the refusal.
  const std::string ruta = archivo("compartida.RED", {"1 0 0 0 0 2 2", "2 0 1 0 0 2 2"}, {"1 2 0.5 0"});
  TRNWindow& w = abre(ruta);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "Formato de Archivo Incompatible,\n se creará uno nuevo.");
  EXPECT_EQ(w.editor().RedNeuronal->numNeuronas(), 0);
  EXPECT_EQ(w.editor().idEn({2, 2}), 0);
  EXPECT_EQ(w.editor().NombreArchivo, ruta) << "the name is kept for the next save";
}

TEST_F(TRNWindowArchivos, ARefusedFileCountsAsNewAndIsNeverReplacedWithoutSayingSo) {
  // A readable file of another kind: it lacks the magic line of a network.
  const std::string patrones = carpeta.escribe("datos.PAT", "2 1 4\r\n0 0 0\r\n");
  guion.respondeCaja(plat::IdOk);  // "Formato de Archivo Incompatible"
  TRNWindow& w = abre(patrones);
  EXPECT_EQ(w.editor().Nuevo, 1);
  pon(w, 1, 1);
  // Drops the refusal box from the record, so that the counts and indexes below begin with the
  // save.
  olvida();

  // The first save asks for a name; choosing the refused file again names what it holds.
  guion.respondeCaja(plat::IdSi);
  guion.respondeArchivo(patrones);
  guion.respondeCaja(plat::IdNo);
  // The answers follow the order of the questions: yes to saving the unnamed network, the path in
  // the dialog, then no to the confirmation. That last no is what the save returns.
  EXPECT_EQ(w.CMSalvarArchivo(), plat::IdNo);
  ASSERT_EQ(guion.cajas.size(), 2u);
  EXPECT_EQ(guion.cajas[0].titulo, "Red Sin Nombre");
  EXPECT_EQ(guion.archivos.size(), 1u);
  EXPECT_EQ(guion.cajas[1].titulo, "Guardar Red Como");
  // The warning joins the path because the chosen file exists and holds something other than a
  // network.
  EXPECT_EQ(guion.cajas[1].texto, patrones + "\n\n" + kAvisoArchivoAjeno);
  // The refusal has to leave the file byte for byte as it was.
  EXPECT_EQ(prueba::leeArchivo(patrones), "2 1 4\r\n0 0 0\r\n");
  EXPECT_EQ(w.editor().Nuevo, 1);

  // A network file, or one not there yet, is asked about by its name alone.
  const std::string red = carpeta.ruta("red.RED");
  // In the first round the file does not exist yet; in the second it holds the network saved by
  // the first. Both must give the bare path, without the warning.
  for (int vez = 0; vez < 2; ++vez) {
    olvida();
    guion.respondeCaja(plat::IdSi);
    guion.respondeArchivo(red);
    guion.respondeCaja(plat::IdSi);
    EXPECT_EQ(w.CMSalvarComoArchivo(), plat::IdSi);
    ASSERT_EQ(guion.cajas.size(), 2u);
    EXPECT_EQ(guion.cajas[1].texto, red) << vez;
  }
  EXPECT_EQ(guion.sinGuion, 0);
}

TEST_F(TRNWindowArchivos, SavingANewNetworkAsksForANameThenConfirmsIt) {
  TRNWindow& w = nueva();
  pon(w, 1, 1);
  // With a no, the save ends at the first question: no file dialog opens and the network stays
  // unnamed.
  guion.respondeCaja(plat::IdNo);
  EXPECT_EQ(w.CMSalvarArchivo(), plat::IdNo);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "anonim00.red\n\n GUARDAR");
  EXPECT_EQ(guion.cajas[0].titulo, "Red Sin Nombre");
  EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Pregunta);
  EXPECT_EQ(guion.cajas[0].botones, plat::Botones::SiNoCancelar);
  EXPECT_TRUE(guion.archivos.empty());

  const std::string ruta = carpeta.ruta("nueva.RED");
  guion.respondeCaja(plat::IdSi);
  guion.respondeArchivo(ruta);
  guion.respondeCaja(plat::IdSi);
  EXPECT_EQ(w.CMSalvarArchivo(), plat::IdSi);
  ASSERT_EQ(guion.archivos.size(), 1u);
  EXPECT_EQ(guion.archivos[0].tipo, plat::TipoArchivo::Guardar);
  EXPECT_EQ(guion.archivos[0].titulo, "Guardar Red");
  EXPECT_EQ(guion.archivos[0].rutaInicial, "*.RED");
  // The record is not cleared between the two saves: box 0 belongs to the declined one, box 1 is
  // the repeated question about the missing name, and box 2 confirms the path.
  EXPECT_EQ(guion.cajas[2].texto, ruta);
  EXPECT_EQ(guion.cajas[2].titulo, "Guardar Red Como");
  EXPECT_EQ(w.titulo(), ruta + "   Esc:1/3");
  EXPECT_EQ(w.editor().Nuevo, 0);
  EXPECT_EQ(w.editor().Modif, 0);
  EXPECT_EQ(neuronasDe(ruta), (Lineas{"1 0 1 0 0 1 1"}));

  // Named now: the next save asks only to confirm.
  pon(w, 2, 2);
  // A single answer is enough now, since neither the question about the name nor the file dialog
  // comes up.
  guion.respondeCaja(plat::IdSi);
  EXPECT_EQ(w.CMSalvarArchivo(), plat::IdSi);
  EXPECT_EQ(guion.cajas.back().titulo, "Guardar Red Como");
  EXPECT_EQ(neuronasDe(ruta).size(), 2u);
  EXPECT_EQ(guion.sinGuion, 0);
}

// The steps form a chain: each dialog must open in the folder left by the steps before it, so
// their order matters. The first load starts in the working directory and leaves a; the cancelled
// include keeps a; the save moves on to b, where the last load opens.
TEST_F(TRNWindowArchivos, EveryFileDialogOpensWhereTheLastNetworkWasTakenOrSaved) {
  const std::string trabajo = std::filesystem::current_path().string();
  std::filesystem::create_directories(carpeta.ruta("a"));
  std::filesystem::create_directories(carpeta.ruta("b"));
  const std::string enA = archivo("a/xor.RED", {"1 0 1 0 0 1 1"}, {});
  const std::string enB = carpeta.ruta("b/nueva.RED");
  struct Paso {
    const char* que;
    // Does the step, queueing its own answers first. Inside the lambdas below, abre is the
    // fixture's method and not this field.
    std::function<void()> abre;
    std::string carpeta;  // where its dialog opened
  };
  const std::vector<Paso> pasos{
      {"load", [&] { abre(enA); }, trabajo},
      {"include", [&] {
         guion.respondeArchivo(std::nullopt);  // cancelled: the folder stays
         m->ejecutaComando(CM_INCLUIR_RED);
       }, carpeta.ruta("a")},
      {"save as", [&] {
         guion.respondeCaja(plat::IdSi);
         guion.respondeArchivo(enB);
         guion.respondeCaja(plat::IdSi);
         activa().ejecutaComando(CM_GUARDAR_COMO);
       }, carpeta.ruta("a")},
      {"load again", [&] { abre(enA); }, carpeta.ruta("b")},
  };
  for (const Paso& p : pasos) {
    // Only the dialogs of the current step may count, or index 0 would go on naming the first one.
    guion.archivos.clear();
    p.abre();
    ASSERT_EQ(guion.archivos.size(), 1u) << p.que;
    EXPECT_EQ(guion.archivos[0].carpeta, p.carpeta) << p.que;
  }
  EXPECT_EQ(guion.sinGuion, 0);
}

TEST_F(TRNWindowArchivos, ACancelledFileDialogIsCancelAndKeepsTheName) {
  TRNWindow& w = nueva();
  pon(w, 1, 1);
  guion.respondeCaja(plat::IdSi);
  guion.respondeArchivo(std::nullopt);
  // Agreeing to save is not enough: without a path nothing was written, so the result is cancel
  // and the network is still new and modified.
  EXPECT_EQ(w.CMSalvarArchivo(), plat::IdCancelar);
  EXPECT_EQ(w.editor().NombreArchivo, "anonim00.red");
  EXPECT_EQ(w.editor().Nuevo, 1);
  EXPECT_EQ(w.editor().Modif, 1);

  // Closing asks, the dialog is cancelled: the window stays open.
  guion.respondeCaja(plat::IdSi);
  guion.respondeArchivo(std::nullopt);
  // Closing goes through the same save, and its cancel vetoes the close; otherwise the unsaved
  // neuron would be lost.
  EXPECT_FALSE(w.CloseWindow());
  EXPECT_EQ(m->hijasMDI().size(), 1u);

  // Save as, cancelled: a new network still asks for its name next time.
  guion.respondeCaja(plat::IdSi);
  guion.respondeArchivo(std::nullopt);
  w.ejecutaComando(CM_GUARDAR_COMO);
  EXPECT_EQ(w.editor().Nuevo, 1);
  EXPECT_EQ(w.editor().NombreArchivo, "anonim00.red");
}

TEST_F(TRNWindowArchivos, AFailedSaveIsToldAndCountsAsCancel) {
  TRNWindow& w = nueva();
  pon(w, 1, 1);
  struct Caso {
    const char* que;
    std::string ruta;
  };
  // A folder that bears the chosen name cannot be opened for writing as a file. The second case
  // fails for another reason: its parent folders do not exist.
  std::filesystem::create_directory(carpeta.ruta("carpeta.RED"));
  for (const Caso& c : {Caso{"a folder", carpeta.ruta("carpeta.RED")},
                        Caso{"a missing folder", carpeta.ruta("no/hay/red.RED")}}) {
    olvida();
    guion.respondeCaja(plat::IdSi);
    guion.respondeArchivo(c.ruta);
    guion.respondeCaja(plat::IdSi);
    // Answers the error box, which comes after the question about the name and the confirmation:
    // three boxes in all.
    guion.respondeCaja(plat::IdOk);
    EXPECT_FALSE(w.CloseWindow()) << c.que;
    ASSERT_EQ(guion.cajas.size(), 3u) << c.que;
    EXPECT_EQ(guion.cajas[2].texto, "No se pudo guardar la red en\n" + c.ruta);
    EXPECT_EQ(guion.cajas[2].titulo, "Error");
    // A failure must leave the window as it was before the save, still modified, new and with its
    // anonymous name. The second case relies on this, as it uses the same window.
    EXPECT_EQ(w.editor().Modif, 1);
    EXPECT_EQ(w.editor().Nuevo, 1);
    EXPECT_EQ(w.editor().NombreArchivo, "anonim00.red");
    EXPECT_EQ(m->hijasMDI().size(), 1u);
  }
  EXPECT_TRUE(std::filesystem::is_directory(carpeta.ruta("carpeta.RED")));
}

TEST_F(TRNWindowArchivos, ClosingAnUnchangedWindowAsksNothing) {
  TRNWindow& w = abre(std::string(RN_EXAMPLES_DIR) + "/xor.RED");
  // Loading leaves Modif at 0, so there is nothing to ask about.
  EXPECT_TRUE(w.CloseWindow());
  EXPECT_TRUE(guion.cajas.empty());
  EXPECT_TRUE(m->hijasMDI().empty());
}

// Deleting neuron 2 leaves the ids 1, 3 and 4. Saving closes the gap, so 3 becomes 2 and 4 becomes
// 3, and the connection 3 to 4 is written as 2 to 3. The ids kept by the window's grid must change
// too, or a click on a cell would find the wrong neuron.
TEST_F(TRNWindowArchivos, SavingRenumbersTheNeuronsAndTheGridFollows) {
  TRNWindow& w = nueva();
  pon(w, 0, 0);  // 1
  pon(w, 1, 0);  // 2
  pon(w, 2, 0);  // 3
  pon(w, 3, 0);  // 4
  w.editor().RedNeuronal->add(Conexion(3, 4, 0.5, 0));
  // The command only chooses the mode; the click on cell {1, 0} does the deleting.
  w.ejecutaComando(CM_DEL_NEURONA);
  clic(w, 1, 0);  // 1, 3, 4 remain
  const std::string ruta = carpeta.ruta("renumerada.RED");
  guion.respondeCaja(plat::IdSi);
  guion.respondeArchivo(ruta);
  guion.respondeCaja(plat::IdSi);
  w.ejecutaComando(CM_GUARDAR);
  EXPECT_EQ(neuronasDe(ruta), (Lineas{"1 0 1 0 0 0 0", "2 0 1 0 0 2 0", "3 0 1 0 0 3 0"}));
  RedNeuDis leida;
  cargaRedDis(ruta.c_str(), leida);
  EXPECT_EQ(registro(leida).Conexiones, (Lineas{"2 3 0.5 0"}));
  EXPECT_EQ(w.editor().idEn({2, 0}), 2);
  EXPECT_EQ(w.editor().idEn({3, 0}), 3);
}

// A design network that counts its compactions.
class RedQueCuentaCompactaciones : public RedNeuDis {
 public:
  // Counts the call and still does the real work, so the saved network is compacted as usual.
  void compactar() override {
    ++compactaciones;
    RedNeuDis::compactar();
  }
  int compactaciones = 0;
};

TEST_F(TRNWindowArchivos, SavingCompactsTheNetworkOnce) {
  TRNWindow& w = nueva();
  auto propia = std::make_unique<RedQueCuentaCompactaciones>();
  // Taken before the move, because propia is empty afterwards. The object itself lives on in the
  // editor, which now owns it, so the counter can still be read.
  RedQueCuentaCompactaciones& red = *propia;
  w.editor().RedNeuronal = std::move(propia);
  pon(w, 0, 0);
  pon(w, 1, 0);
  ASSERT_TRUE(w.Salvar(carpeta.ruta("una.RED"), *w.editor().RedNeuronal));
  EXPECT_EQ(red.compactaciones, 1);
  // The same holds for a network that is not the window's own.
  RedQueCuentaCompactaciones otra;
  ASSERT_TRUE(w.Salvar(carpeta.ruta("otra.RED"), otra));
  EXPECT_EQ(otra.compactaciones, 1);
}

// The neurons lie at {5, 3} and {7, 9}, which makes those the corners of the clipboard. Pasting at
// {0, 0} takes 5 from each column and 3 from each row, so the second neuron lands at {2, 6}, which
// is also the lower right corner of the new selection.
TEST_F(TRNWindowArchivos, AnIncludedNetworkPastesWithItsCornerAtTheCell) {
  const std::string ruta = archivo("esquinas.RED", {"1 0.5 0 0 0 5 3", "2 -1 2 1 1 7 9"}, {"1 2 0.25 0"});
  TRNWindow& w = nueva();
  guion.respondeArchivo(ruta);
  m->ejecutaComando(CM_INCLUIR_RED);
  EXPECT_TRUE(guion.cajas.empty());
  EXPECT_EQ(m->compartido().RedClipBoard->getInicial().X, 5);
  EXPECT_EQ(m->compartido().RedClipBoard->getInicial().Y, 3);
  EXPECT_EQ(m->compartido().RedClipBoard->getFinal().X, 7);
  EXPECT_EQ(m->compartido().RedClipBoard->getFinal().Y, 9);
  EXPECT_TRUE(habilitado(CM_PEGAR));
  // Pasting takes two actions: the command arms the mode and the click gives the cell for the
  // upper left corner.
  w.ejecutaComando(CM_PEGAR);
  clic(w, 0, 0);
  EXPECT_EQ(registro(*w.editor().RedNeuronal).Neuronas, (Lineas{"1 0.5 0 0 0 0 0", "2 -1 2 1 1 2 6"}));
  EXPECT_EQ(w.editor().RSelWinBR.X, 2);
  EXPECT_EQ(w.editor().RSelWinBR.Y, 6);
  EXPECT_TRUE(habilitado(CM_COPIAR)) << "the pasted block is selected";
}

TEST_F(TRNWindowArchivos, AFileThatCannotBeIncludedKeepsTheUsersClipboard) {
  TRNWindow& w = nueva();
  pon(w, 4, 4);
  selecciona(w, {4, 4}, {4, 4});
  w.ejecutaComando(CM_COPIAR);
  // Kept to compare addresses: a failed include must leave the very same clipboard object, not an
  // equal copy or an emptied one.
  const RNClipBoard* antes = m->compartido().RedClipBoard.get();
  // One file is no network at all; the other has the right form but two neurons in the same cell.
  // Both get the same box.
  for (const std::string& ruta :
       {carpeta.escribe("mala.RED", "no es una red\r\n"),
        archivo("apiladas.RED", {"1 0 0 0 0 3 3", "2 0 0 0 0 3 3"}, {})}) {
    olvida();
    guion.respondeArchivo(ruta);
    m->ejecutaComando(CM_INCLUIR_RED);
    ASSERT_EQ(guion.cajas.size(), 1u) << ruta;
    EXPECT_EQ(guion.cajas[0].texto, "Formato de Archivo Incompatible.");
    EXPECT_EQ(guion.cajas[0].titulo, "Error");
    EXPECT_EQ(m->compartido().RedClipBoard.get(), antes);
  }
  // The address alone would not show a change made in place, so the contents are checked as well.
  EXPECT_EQ(m->compartido().RedClipBoard->numNeuronas(), 1);

  // A cancelled dialog changes nothing either.
  guion.respondeArchivo(std::nullopt);
  m->ejecutaComando(CM_INCLUIR_RED);
  EXPECT_EQ(m->compartido().RedClipBoard.get(), antes);
}

TEST_F(TRNWindowArchivos, PastingAnIncludedNetworkWithoutNeuronsPlacesNothingAndSaysSo) {
  TRNWindow& w = nueva();
  // Zero neurons and zero connections make a valid file, so the include succeeds without a box and
  // the complaint waits until the paste.
  guion.respondeArchivo(archivo("vacia.RED", {}, {}));
  m->ejecutaComando(CM_INCLUIR_RED);
  ASSERT_TRUE(guion.cajas.empty());
  w.ejecutaComando(CM_PEGAR);
  // Queued after the paste command because it is the click that brings up the box.
  guion.respondeCaja(plat::IdOk);
  clic(w, 3, 3);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "El porta papeles no tiene neuronas: no se pegó nada");
  EXPECT_EQ(guion.cajas[0].titulo, "Precaucion");
  EXPECT_EQ(w.editor().RedNeuronal->numNeuronas(), 0);
  EXPECT_FALSE(w.editor().haySeleccion());
  // The paste has to end cleanly even when it places nothing: no selection and no gesture left
  // half done.
  EXPECT_EQ(w.editor().Fase, 0);
}

}  // namespace
}  // namespace vexdra

namespace vexdra {
namespace {

// "Vexdra a.RED b.RED": a window for each, as "&Cargar" opens them.
TEST_F(TRNWindowArchivos, TheCommandLineOpensAWindowForEachFile) {
  const std::string a = archivo("a.RED", {"1 0 0 0 0 1 1"}, {});
  const std::string b = archivo("b.RED", {"1 0 1 0 0 2 2", "2 0 2 0 0 3 3"}, {"1 2 0.5 0"});
  m->abreArchivos({a, b});
  ASSERT_EQ(m->hijasMDI().size(), 2u);
  EXPECT_TRUE(guion.cajas.empty());
  // Files open in the order given, so the window of the last one is active.
  TRNWindow& ultima = activa();
  EXPECT_EQ(ultima.editor().NombreArchivo, b);
  EXPECT_EQ(ultima.editor().Nuevo, 0);
  EXPECT_EQ(ultima.editor().RedNeuronal->numConexiones(), 1);
  // A file that is no network is refused with the open command's box.
  m->abreArchivos({carpeta.escribe("texto.RED", "hola\n")});
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "Formato de Archivo Incompatible,\n se creará uno nuevo.");
  // The refused file still gets a window, which holds an empty network.
  EXPECT_EQ(activa().editor().RedNeuronal->numNeuronas(), 0);
}

}  // namespace
}  // namespace vexdra
