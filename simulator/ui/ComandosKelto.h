// The simulator's command numbers (also its help contexts), caption and help file.
#pragma once

namespace kelto {

inline constexpr int CM_CARGAR_RED = 24330;
inline constexpr int CM_TERMINAR = 24340;
inline constexpr int CM_ACERCAR = 24390;
inline constexpr int CM_ALEJAR = 24391;
inline constexpr int CM_PROPAGAR = 24392;
inline constexpr int CM_PROPAGAR_PATRONES = 24394;
inline constexpr int CM_GENERAR = 24395;
inline constexpr int CM_ACERCA = 24396;
inline constexpr int CM_CONTENIDO = 24397;
inline constexpr int CM_MOSTRAR_CONEXIONES = 24398;
inline constexpr int CM_DIAGRAMA_PESOS = 24380;
inline constexpr int CM_MAPA_RESPUESTA = 24381;

// The dialog that edits one neuron output, and its edit field.
inline constexpr int DLG_VALOR = 24393;
inline constexpr int ID_VALOR = 4090;

// The main window's caption.
inline constexpr const char* kTituloKelto = "ZE-LormiSimulador";
// The simulator's help file.
inline constexpr const char* kAyudaKelto = "Korpesa.HLP";

}  // namespace kelto
