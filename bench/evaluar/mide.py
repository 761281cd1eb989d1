#!/usr/bin/env python3
"""The evaluation benchmark: `lormi evaluar` with 10 folds x 3 repetitions on wine
and breast cancer, wall time with one process and with one per core, beside the
same 30 trainings run one after another as separate `lormi` commands (import with
a 90/10 split, create, train, propagate). Every training runs a fixed number of
iterations (error limit 0), so every run does the same work. Prints a Markdown table.

    bench/evaluar/mide.py build/plain/bin [CARPETA] [--iteraciones N]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

AQUI = os.path.dirname(os.path.abspath(__file__))

# name, CSV file, class column, shape
CONJUNTOS = [
    ("wine", "vino.csv", 14, "13-8-3"),
    ("breast cancer", "mama.csv", 11, "10-6-2"),
]
PARAMETROS = ["-e", "0", "--eta", "0.2", "--alfa", "0.5"]


def corre(lormi, argumentos, carpeta):
    subprocess.run([lormi] + argumentos, cwd=carpeta, check=True, stdout=subprocess.DEVNULL)


def cronometra(funcion):
    inicio = time.perf_counter()
    funcion()
    return time.perf_counter() - inicio


def evaluar(lormi, carpeta, patrones, forma, iteraciones, hilos):
    corre(lormi, ["evaluar", forma, patrones, "-k", "10", "-r", "3", "-s", "1", "-n", str(iteraciones),
                  "-j", str(hilos), "-q"] + PARAMETROS, carpeta)


def una_tras_otra(lormi, carpeta, csv_, clase, forma, iteraciones):
    for corrida in range(30):
        ent, gen, red = "s-ent.PAT", "s-gen.PAT", "s.RED"
        corre(lormi, ["importar", csv_, "--clase", str(clase), "--escala", "0:1", "--dividir", "0.9",
                      "--semilla", str(corrida + 1), "-o", ent, "-g", gen], carpeta)
        corre(lormi, ["crear", forma, "-o", red, "-s", str(corrida // 10 + 1), "-q"], carpeta)
        corre(lormi, ["entrenar", red, ent, "-o", "s-entrenada.RED", "-n", str(iteraciones), "-q"] + PARAMETROS,
              carpeta)
        corre(lormi, ["propagar", "s-entrenada.RED", ent, "-q"], carpeta)
        corre(lormi, ["propagar", "s-entrenada.RED", gen, "-q"], carpeta)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("bin")
    a.add_argument("carpeta", nargs="?")
    a.add_argument("--iteraciones", type=int, default=20000)
    o = a.parse_args()
    lormi = os.path.abspath(os.path.join(o.bin, "lormi"))
    carpeta = o.carpeta or tempfile.mkdtemp(prefix="bench-evaluar-")
    subprocess.run([sys.executable, os.path.join(AQUI, "datos.py"), carpeta], check=True, stdout=subprocess.DEVNULL)
    nucleos = len(os.sched_getaffinity(0))
    print("| data set | patterns | shape | 30 commands one after another (s) | evaluar, 1 process (s) "
          "| evaluar, %d processes (s) | speed-up | speed-up / cores |" % nucleos)
    print("|---|---:|---|---:|---:|---:|---:|---:|")
    for nombre, csv_, clase, forma in CONJUNTOS:
        patrones = os.path.splitext(csv_)[0] + ".PAT"
        corre(lormi, ["importar", csv_, "--clase", str(clase), "--escala", "0:1", "-o", patrones], carpeta)
        with open(os.path.join(carpeta, patrones)) as f:
            filas = sum(1 for _ in f)
        serie = cronometra(lambda: una_tras_otra(lormi, carpeta, csv_, clase, forma, o.iteraciones))
        uno = cronometra(lambda: evaluar(lormi, carpeta, patrones, forma, o.iteraciones, 1))
        todos = cronometra(lambda: evaluar(lormi, carpeta, patrones, forma, o.iteraciones, nucleos))
        print("| %s | %d | %s | %.2f | %.2f | %.2f | %.2f | %.2f |"
              % (nombre, filas, forma, serie, uno, todos, uno / todos, uno / todos / nucleos))


if __name__ == "__main__":
    main()
