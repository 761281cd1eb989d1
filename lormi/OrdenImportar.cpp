// lormi importar: CSV or FANN training data into pattern files, with columns
// chosen as inputs and targets, optional scaling and an optional split.
#include <algorithm>
#include <filesystem>

#include "Archivos.h"
#include "EscrituraPatrones.h"
#include "Importacion.h"
#include "MismoArchivo.h"
#include "Ordenes.h"
#include "PATRONES.h"

namespace lormi {

namespace {

constexpr const char* kOrden = "importar";
// A .data file holds no more values than the two pattern files it can be split into.
constexpr LimiteEntrada kLimiteData{2 * kMaxBytesPatrones, Salida::DatosInvalidos,
                                    "un archivo .data que quepa en dos archivos de patrones",
                                    "2 x 16383 valores"};
constexpr Opcion kOpciones[] = {
    {"salida", 'o', true},          {"generalizacion", 'g', true},
    {"dividir", 'd', true},         {"semilla", 's', true},
    {"formato", 'f', true},         {"separador", 0, true},
    {"cabecera", 0, false},         {"sin-cabecera", 0, false},
    {"entradas", 'e', true},        {"objetivos", 't', true},
    {"clase", 'c', true},           {"clases", 0, true},
    {"valores-clase", 0, true},     {"escala", 0, true},
    {"escala-objetivos", 0, true},  {"factores", 0, true},
    {"silencioso", 'q', false},
};

bool esFann(const Argumentos& a, const std::string& ruta) {
  if (auto formato = a.valor("formato")) return *formato == "data" || *formato == "fann";
  std::string ext = std::filesystem::path(ruta).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".data";
}

Fallo leeLectura(const Argumentos& a, LecturaCsv& lectura) {
  if (auto formato = a.valor("formato"); formato && *formato != "csv" && *formato != "data" &&
                                         *formato != "fann")
    return falla(Salida::Uso, "--formato espera csv o data, no «" + *formato + "»");
  if (a.tiene("cabecera") && a.tiene("sin-cabecera"))
    return falla(Salida::Uso, "--cabecera y --sin-cabecera se excluyen");
  if (a.tiene("cabecera")) lectura.cabecera = true;
  if (a.tiene("sin-cabecera")) lectura.cabecera = false;
  if (auto s = a.valor("separador")) {
    if (*s == "tab" || *s == "\\t" || *s == "\t") lectura.separador = '\t';
    else if (*s == "espacio" || *s == "blancos" || *s == " ") lectura.separador = ' ';
    else if (s->size() == 1 && std::string(",;|").find((*s)[0]) != std::string::npos)
      lectura.separador = (*s)[0];
    else
      return falla(Salida::Uso, "--separador espera , ; | tab o espacio, no «" + *s + "»");
  }
  return bien();
}

Fallo leeTabla(const Argumentos& a, const std::string& ruta, TablaDatos& tabla) {
  LecturaCsv lectura;
  if (Fallo f = leeLectura(a, lectura); !f.ok()) return f;
  std::string texto;
  const bool fann = esFann(a, ruta);
  if (Fallo f = leeEntrada(ruta, texto, fann ? kLimiteData : kSinLimite); !f.ok()) return f;
  if (!fann) return leeCsv(texto, ruta, lectura, tabla);
  for (const char* o : {"separador", "cabecera", "sin-cabecera", "entradas", "objetivos", "clase"})
    if (a.tiene(o))
      return falla(Salida::Uso, std::string("--") + o +
                                    " no se aplica a un archivo .data, cuyas columnas fija su cabecera");
  return leeFann(texto, ruta, tabla);
}

// Inputs and targets: what is given, the rest for what is not; by default the last
// column is the target.
Fallo leeColumnasDelPlan(const Argumentos& a, const TablaDatos& tabla, PlanImportacion& plan) {
  const std::size_t ancho = tabla.filas.front().campos.size();
  if (tabla.entradasFann + tabla.salidasFann > 0) {
    for (std::size_t c = 0; c < tabla.entradasFann; ++c) plan.entradas.push_back(c);
    for (std::size_t c = 0; c < tabla.salidasFann; ++c) plan.objetivos.push_back(tabla.entradasFann + c);
    return bien();
  }
  if (auto clase = a.valor("clase")) {
    std::vector<std::size_t> c;
    if (Fallo f = leeColumnas("clase", *clase, tabla, c); !f.ok()) return f;
    if (c.size() != 1) return falla(Salida::Uso, "--clase espera una sola columna");
    plan.clase = c.front();
  }
  if (auto o = a.valor("objetivos"))
    if (Fallo f = leeColumnas("objetivos", *o, tabla, plan.objetivos); !f.ok()) return f;
  if (auto e = a.valor("entradas"))
    if (Fallo f = leeColumnas("entradas", *e, tabla, plan.entradas); !f.ok()) return f;
  auto usada = [&](std::size_t c) {
    return (plan.clase && *plan.clase == c) ||
           std::count(plan.objetivos.begin(), plan.objetivos.end(), c) > 0 ||
           std::count(plan.entradas.begin(), plan.entradas.end(), c) > 0;
  };
  if (!a.tiene("entradas") && !a.tiene("objetivos") && !plan.clase && ancho > 1)
    plan.objetivos.push_back(ancho - 1);
  std::vector<std::size_t>& resto = a.tiene("entradas") ? plan.objetivos : plan.entradas;
  if (!a.tiene("entradas") || (!a.tiene("objetivos") && !plan.clase))
    for (std::size_t c = 0; c < ancho; ++c)
      if (!usada(c)) resto.push_back(c);
  for (std::size_t c = 0; c < ancho; ++c) {
    const long veces = std::count(plan.entradas.begin(), plan.entradas.end(), c) +
                       std::count(plan.objetivos.begin(), plan.objetivos.end(), c) +
                       (plan.clase && *plan.clase == c ? 1 : 0);
    if (veces > 1)
      return falla(Salida::Uso, "la columna " + std::to_string(c + 1) +
                                    " se usa dos veces entre entradas, objetivos y clase");
  }
  if (plan.entradas.empty()) return falla(Salida::Uso, "no queda ninguna columna de entrada");
  return bien();
}

Fallo leeEscalas(const Argumentos& a, const TablaDatos& tabla, PlanImportacion& plan) {
  Rango r;
  if (auto e = a.valor("escala")) {
    if (Fallo f = rangoDeOpcion("escala", *e, r.bajo, r.alto); !f.ok()) return f;
    plan.escala = r;
  }
  if (auto e = a.valor("escala-objetivos")) {
    if (Fallo f = rangoDeOpcion("escala-objetivos", *e, r.bajo, r.alto); !f.ok()) return f;
    plan.escalaObjetivos = r;
  }
  if (auto v = a.valor("valores-clase")) {
    if (!plan.clase) return falla(Salida::Uso, "--valores-clase necesita --clase");
    if (Fallo f = rangoDeOpcion("valores-clase", *v, r.bajo, r.alto); !f.ok()) return f;
    plan.valoresClase = r;
  }
  if (auto lista = a.valor("clases")) {
    if (!plan.clase) return falla(Salida::Uso, "--clases necesita --clase");
    plan.clases = parteEn(*lista, ',');
  }
  if (auto f = a.valor("factores")) {
    if (Fallo e = leeFactores(*f, tabla, plan.factores); !e.ok()) return e;
    for (const auto& [columna, rango] : plan.factores) {
      const bool entrada = std::count(plan.entradas.begin(), plan.entradas.end(), columna) > 0;
      const bool objetivo = std::count(plan.objetivos.begin(), plan.objetivos.end(), columna) > 0;
      if (!((entrada && plan.escala) || (objetivo && plan.escalaObjetivos)))
        return falla(Salida::Uso, "--factores da la columna " + std::to_string(columna + 1) +
                                      ", que no se escala (falta --escala o --escala-objetivos)");
    }
  }
  return bien();
}

Fallo leeDivision(const Argumentos& a, PlanImportacion& plan) {
  if (auto d = a.valor("dividir")) {
    if (Fallo f = realDeOpcion("dividir", *d, plan.fraccion); !f.ok()) return f;
    if (!(plan.fraccion > 0.0 && plan.fraccion < 1.0))
      return falla(Salida::Uso, "--dividir espera la parte de las filas para entrenar, entre 0 y 1");
    if (!a.tiene("generalizacion"))
      return falla(Salida::Uso, "--dividir necesita --generalizacion: el archivo de los demás patrones");
  } else if (a.tiene("generalizacion")) {
    return falla(Salida::Uso, "--generalizacion necesita --dividir");
  }
  if (auto s = a.valor("semilla")) {
    std::uint64_t semilla = 0;
    if (Fallo f = enteroDeOpcion("semilla", *s, 0, UINT32_MAX, semilla); !f.ok()) return f;
    plan.semilla = static_cast<std::uint32_t>(semilla);
  }
  return bien();
}

// Each output holds at most the pattern reader's 16383 values.
Fallo cabe(const std::vector<std::vector<float>>& filas, const std::string& ruta,
           const std::string& archivoDatos) {
  if (filas.empty())
    return falla(Salida::DatosInvalidos, "la división deja vacío el archivo " + ruta, archivoDatos);
  const std::size_t tam = filas.front().size();
  if (filas.size() * tam <= kMaxValoresPatrones) return bien();
  return falla(Salida::DatosInvalidos,
               ruta + " tendría " + std::to_string(filas.size()) + " patrones de " +
                   std::to_string(tam) + " valores, " + std::to_string(filas.size() * tam) +
                   " en total, y un archivo de patrones admite " +
                   std::to_string(kMaxValoresPatrones) + ": caben " +
                   std::to_string(kMaxValoresPatrones / tam) + " patrones",
               archivoDatos);
}

// Writes both files beside their targets first and puts them in place only when
// both are complete, so that a failure leaves neither new file and both old ones.
Fallo escribeAmbos(Consola& c, const std::string& salida, const std::string& texto,
                   const std::string& generalizacion, const std::string& textoGeneralizacion) {
  if (generalizacion.empty() || salida == "-" || generalizacion == "-") {
    if (Fallo f = escribeSalida(c, salida, texto); !f.ok()) return f;
    return generalizacion.empty() ? bien() : escribeSalida(c, generalizacion, textoGeneralizacion);
  }
  if (Fallo f = salidaPosible(salida); !f.ok()) return f;
  if (Fallo f = salidaPosible(generalizacion); !f.ok()) return f;
  SalidaDiferida primera(salida), segunda(generalizacion);
  if (primera.abierta()) primera.flujo() << texto;
  if (segunda.abierta()) segunda.flujo() << textoGeneralizacion;
  if (!primera.abierta() || !primera.flujo() || !segunda.abierta() || !segunda.flujo() ||
      !primera.confirma() || !segunda.confirma())
    return falla(Salida::EscrituraFallida, "no se pudieron escribir los dos archivos de patrones",
                 salida);
  return bien();
}

std::string listaColumnas(const std::vector<std::size_t>& columnas) {
  std::string texto;
  for (std::size_t c : columnas) texto += (texto.empty() ? "" : ", ") + std::to_string(c + 1);
  if (texto.empty()) return "ninguna";
  return (columnas.size() == 1 ? "columna " : "columnas ") + texto;
}

void resume(Consola& c, const std::string& ruta, const TablaDatos& tabla, const PlanImportacion& plan,
            const Importados& r, const std::string& salida, const std::string& generalizacion) {
  c.salida << ruta << ": " << tabla.filas.size() << " filas de " << tabla.filas.front().campos.size()
           << " columnas";
  if (tabla.entradasFann + tabla.salidasFann == 0)
    c.salida << " (cabecera: " << (tabla.cabecera.empty() ? "no" : "sí")
             << "; separador: " << nombreSeparador(tabla.separador)
             << (tabla.comaDecimal ? "; coma decimal" : "") << ")";
  c.salida << "\nentradas: " << listaColumnas(plan.entradas) << "; objetivos: ";
  if (!plan.objetivos.empty()) c.salida << listaColumnas(plan.objetivos);
  if (plan.clase) {
    c.salida << (plan.objetivos.empty() ? "" : " y ") << "la clase de la columna "
             << *plan.clase + 1 << " (" << r.clases.size() << " clases:";
    for (const std::string& clase : r.clases) c.salida << " «" << clase << "»";
    c.salida << ")";
  }
  if (plan.objetivos.empty() && !plan.clase) c.salida << "ninguno";
  const std::size_t tam = r.entrenamiento.front().size();
  c.salida << "\n" << salida << ": " << r.entrenamiento.size() << " patrones de " << tam << " valores\n";
  if (!generalizacion.empty())
    c.salida << generalizacion << ": " << r.generalizacion.size() << " patrones de " << tam
             << " valores\n";
  if (r.factores.empty() && !plan.clase) return;
  c.salida << "para tratar igual otros datos:";
  if (plan.escala) c.salida << " --escala " << textoRango(*plan.escala);
  if (plan.escalaObjetivos) c.salida << " --escala-objetivos " << textoRango(*plan.escalaObjetivos);
  if (!r.factores.empty()) c.salida << " --factores " << textoFactores(r.factores);
  if (plan.clase) {
    c.salida << " --clases ";
    for (std::size_t k = 0; k < r.clases.size(); ++k) c.salida << (k ? "," : "") << r.clases[k];
  }
  c.salida << "\n";
}

}  // namespace

int ordenImportar(const std::vector<std::string>& palabras, Consola& c) {
  Argumentos a;
  if (int s = leeLinea(c, kOrden, palabras, kOpciones, {{"el archivo de datos"}, 1}, a); s >= 0)
    return s;
  const std::string ruta = a.nombres()[0];
  if (!a.tiene("salida"))
    return informa(c, kOrden, falla(Salida::Uso, "falta --salida: el archivo de patrones que escribir"));
  const std::string salida = *a.valor("salida");
  const std::string generalizacion = a.valor("generalizacion").value_or("");
  if (Fallo f = salidasSinConflicto({{ruta, "los datos"}},
                                    {{salida, "--salida"}, {generalizacion, "--generalizacion"}});
      !f.ok())
    return informa(c, kOrden, f);

  TablaDatos tabla;
  PlanImportacion plan;
  Importados r;
  if (Fallo f = leeTabla(a, ruta, tabla); !f.ok()) return informa(c, kOrden, f);
  if (Fallo f = leeColumnasDelPlan(a, tabla, plan); !f.ok()) return informa(c, kOrden, f);
  if (Fallo f = leeEscalas(a, tabla, plan); !f.ok()) return informa(c, kOrden, f);
  if (Fallo f = leeDivision(a, plan); !f.ok()) return informa(c, kOrden, f);
  if (Fallo f = importa(tabla, ruta, plan, r); !f.ok()) return informa(c, kOrden, f);
  if (Fallo f = cabe(r.entrenamiento, salida, ruta); !f.ok()) return informa(c, kOrden, f);
  if (!generalizacion.empty())
    if (Fallo f = cabe(r.generalizacion, generalizacion, ruta); !f.ok()) return informa(c, kOrden, f);
  for (std::size_t columna : r.constantes)
    avisa(c, kOrden, ruta, 0, "la columna " + std::to_string(columna + 1) +
                                  " tiene un solo valor: se escala al centro del rango");

  std::string textoEntrenamiento, textoGeneralizacion;
  if (Fallo f = textoPatrones(r.entrenamiento, textoEntrenamiento); !f.ok()) return informa(c, kOrden, f);
  if (!generalizacion.empty())
    if (Fallo f = textoPatrones(r.generalizacion, textoGeneralizacion); !f.ok())
      return informa(c, kOrden, f);
  if (Fallo f = escribeAmbos(c, salida, textoEntrenamiento, generalizacion, textoGeneralizacion);
      !f.ok())
    return informa(c, kOrden, f);
  if (!a.tiene("silencioso") && salida != "-" && generalizacion != "-")
    resume(c, ruta, tabla, plan, r, salida, generalizacion);
  return 0;
}

}  // namespace lormi
