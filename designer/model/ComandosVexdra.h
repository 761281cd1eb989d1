// The designer's command numbers (also its help contexts), captions, help files
// and the texts its windows show.
#pragma once

namespace vexdra {

// ---- the frame's menu ----
inline constexpr int CM_NUEVO = 24331;
inline constexpr int CM_CARGAR = 24332;
inline constexpr int CM_GUARDAR = 24333;
inline constexpr int CM_GUARDAR_COMO = 24334;
inline constexpr int CM_ARREGLAR_ICONOS = 24335;
inline constexpr int CM_DISTRIBUIR = 24336;
inline constexpr int CM_CASCADA = 24337;
inline constexpr int CM_CERRAR_TODO = 24338;
inline constexpr int CM_INCLUIR_RED = 24350;
inline constexpr int CM_TERMINAR = 24351;

// ---- the editing window's commands ----
inline constexpr int CM_CORTAR = 24360;
inline constexpr int CM_COPIAR = 24361;
inline constexpr int CM_PEGAR = 24362;
inline constexpr int CM_MOVER = 24363;
inline constexpr int CM_SEL_BLOQUE = 24364;
inline constexpr int CM_BLOQUE_ORIGEN = 24365;
inline constexpr int CM_BLOQUE_DESTINO = 24366;
inline constexpr int CM_COPIAR_PORTAPAPELES = 24367;
inline constexpr int CM_DESHACER = 24368;
inline constexpr int CM_REHACER = 24369;
inline constexpr int CM_ADD_ENTRADA = 24370;
inline constexpr int CM_ADD_OCULTA = 24371;
inline constexpr int CM_ADD_SALIDA = 24372;
inline constexpr int CM_DEL_NEURONA = 24373;
inline constexpr int CM_GET_NEURONA = 24374;
inline constexpr int CM_PUT_NEURONA = 24375;
inline constexpr int CM_MERGE_NEURONA = 24376;
inline constexpr int CM_ADD_SINAPSIS = 24380;
inline constexpr int CM_DEL_SINAPSIS = 24381;
inline constexpr int CM_GET_SINAPSIS = 24382;
inline constexpr int CM_PUT_SINAPSIS = 24383;
inline constexpr int CM_MOSTRAR = 24385;

// ---- the editing window's system menu ----
inline constexpr int CM_ZOOM_IN = 24390;
inline constexpr int CM_ZOOM_OUT = 24391;

// ---- help and about ----
inline constexpr int CM_ACERCA = 24405;
inline constexpr int CM_AYUDA = 24410;
// The topic "&Contenido" opens when it runs (24410 is its own menu-help topic).
inline constexpr int kTemaContenido = 24411;

// ---- dialogs and their controls ----
inline constexpr int DLG_CONEXION = 1;
inline constexpr int DLG_NEURONA = 2;
inline constexpr int ID_ENTRADA = 250;
inline constexpr int ID_OCULTA = 251;
inline constexpr int ID_SALIDA = 252;
inline constexpr int ID_VALOR = 253;
inline constexpr int ID_FIJAR = 254;
inline constexpr int ID_FUNCION = 255;
inline constexpr int ID_GRUPO = 256;
inline constexpr int ID_GRUPO_UMBRAL = 257;
inline constexpr int ID_REGLA = 258;
// The connection dialog's vertical rule.
inline constexpr int ID_REGLA_PESO = 255;
// The context both dialogs' help buttons ask for.
inline constexpr int kTemaDialogos = 24350;

// ---- names ----
inline constexpr const char* kTituloVexdra = "ZE_LormiEditor";
inline constexpr const char* kNombreAplicacion = "MDIApp";
inline constexpr const char* kAyudaVexdra = "TASVEL.HLP";
inline constexpr const char* kAyudaNeurona = "PELTIRA.HLP";
inline constexpr const char* kAyudaConexion = "VARUNDO.HLP";

// ---- status-line texts ----
inline constexpr const char* kSinComando = "Sin Comando";
inline constexpr const char* kSinVentanas = "Sin Ventanas";

// The save question's line when the chosen file holds no network.
inline constexpr const char* kAvisoArchivoAjeno =
    "Este archivo no contiene una red: se reemplazará su contenido.";

}  // namespace vexdra
