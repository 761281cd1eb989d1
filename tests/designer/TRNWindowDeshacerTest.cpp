// Undo and redo from the frame's menu: the items name their step and gray, each
// window keeps its own history, and a save marks the state that asks nothing on close.
#include "tests/designer/VentanaVexdra.h"

namespace vexdra {
namespace {

class TRNWindowDeshacer : public VentanaVexdra {
 protected:
  // Reads the item's current text from the frame's menu, where the name of the step is appended to
  // the command.
  std::string texto(int id) { return m->GetMenu()->texto(id); }
};

TEST_F(TRNWindowDeshacer, TheItemsNameTheStepAndGrayWhenThereIsNone) {
  EXPECT_FALSE(habilitado(CM_DESHACER)) << "no window";
  TRNWindow& w = nueva();
  EXPECT_FALSE(habilitado(CM_DESHACER));
  EXPECT_FALSE(habilitado(CM_REHACER));
  pon(w, 2, 2);
  EXPECT_TRUE(habilitado(CM_DESHACER));
  EXPECT_EQ(texto(CM_DESHACER), "&Deshacer Adicionar Neurona");

  m->ejecutaComando(CM_DESHACER);
  EXPECT_EQ(w.editor().idEn({2, 2}), 0);
  // Undoing the only step returns to the state in which the window was created, so the network no
  // longer counts as modified.
  EXPECT_EQ(w.editor().Modif, 0);
  EXPECT_FALSE(habilitado(CM_DESHACER));
  EXPECT_EQ(texto(CM_DESHACER), "&Deshacer");
  EXPECT_TRUE(habilitado(CM_REHACER));
  EXPECT_EQ(texto(CM_REHACER), "&Rehacer Adicionar Neurona");

  m->ejecutaComando(CM_REHACER);
  // The test asks for some neuron in the cell, without tying redo to a particular id.
  EXPECT_NE(w.editor().idEn({2, 2}), 0);
  EXPECT_EQ(w.editor().Modif, 1);
  EXPECT_EQ(texto(CM_REHACER), "&Rehacer");
}

TEST_F(TRNWindowDeshacer, EachWindowHasItsOwnHistory) {
  TRNWindow& a = nueva();
  pon(a, 1, 1);
  // The block starts at {0, 0} and its neuron sits at {1, 1}. That offset is kept, so a paste at
  // {5, 5} puts the neuron at {6, 6}.
  selecciona(a, {0, 0}, {2, 2});
  a.ejecutaComando(CM_COPIAR);
  TRNWindow& b = nueva();
  b.ejecutaComando(CM_PEGAR);
  clic(b, 5, 5);
  ASSERT_NE(b.editor().idEn({6, 6}), 0);
  EXPECT_EQ(texto(CM_DESHACER), "&Deshacer Pegar");
  m->ejecutaComando(CM_DESHACER);
  EXPECT_EQ(b.editor().idEn({6, 6}), 0);
  EXPECT_NE(a.editor().idEn({1, 1}), 0) << "the other window's network is untouched";
  // The menu is shared by the frame, so its items must change to the history of the window that
  // becomes active.
  a.WMMDIActivate(true);
  EXPECT_EQ(texto(CM_DESHACER), "&Deshacer Adicionar Neurona");
  EXPECT_FALSE(habilitado(CM_REHACER));
}

TEST_F(TRNWindowDeshacer, UndoingBackToTheSavedNetworkAsksNothingOnClose) {
  TRNWindow& w = nueva();
  pon(w, 3, 3);
  guion.respondeCaja(plat::IdSi);
  guion.respondeArchivo(carpeta.ruta("guardada.RED"));
  guion.respondeCaja(plat::IdSi);
  ASSERT_EQ(w.CMSalvarArchivo(), plat::IdSi);
  // This step comes after the save. Undoing it leads back to the saved network with one neuron,
  // not to the empty one, and that is where Modif must return to 0.
  pon(w, 4, 4);
  EXPECT_EQ(w.editor().Modif, 1);
  m->ejecutaComando(CM_DESHACER);
  EXPECT_EQ(w.editor().Modif, 0);
  olvida();
  m->ejecutaComando(CM_CERRAR_TODO);
  EXPECT_TRUE(guion.cajas.empty());
  EXPECT_TRUE(m->hijasMDI().empty());
  EXPECT_EQ(texto(CM_DESHACER), "&Deshacer") << "a closed window leaves no step named";
}

}  // namespace
}  // namespace vexdra
