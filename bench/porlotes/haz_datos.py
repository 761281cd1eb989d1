#!/usr/bin/python3
"""Writes the pattern files of the time-to-target benchmark from the data sets that
python3-sklearn bundles (read offline): iris, wine and breast cancer, each split 75/25
with a fixed seed into NAME-ent.PAT and NAME-gen.PAT, inputs scaled to [0, 1] by the
training part's range, one target per class (1 for its class, 0 for the others).

    /usr/bin/python3 bench/porlotes/haz_datos.py CARPETA
"""
import os
import random
import sys

from sklearn import datasets

CONJUNTOS = {
    "iris": datasets.load_iris,
    "wine": datasets.load_wine,
    "cancer": datasets.load_breast_cancer,
}


def fila(valores):
    return "(" + " ".join(f"{v:.6g}" for v in valores) + ")\n"


def escribe(carpeta, nombre, cargador):
    d = cargador()
    x, y = d.data.tolist(), d.target.tolist()
    clases = sorted(set(y))
    orden = list(range(len(x)))
    random.Random(0).shuffle(orden)
    corte = (len(orden) * 3) // 4
    partes = {"ent": orden[:corte], "gen": orden[corte:]}
    columnas = len(x[0])
    bajo = [min(x[i][c] for i in partes["ent"]) for c in range(columnas)]
    alto = [max(x[i][c] for i in partes["ent"]) for c in range(columnas)]
    for parte, indices in partes.items():
        with open(os.path.join(carpeta, f"{nombre}-{parte}.PAT"), "w") as f:
            for i in indices:
                entradas = [(x[i][c] - bajo[c]) / (alto[c] - bajo[c]) if alto[c] > bajo[c] else 0.0
                            for c in range(columnas)]
                objetivos = [1.0 if y[i] == k else 0.0 for k in clases]
                f.write(fila(entradas + objetivos))
    print(f"{nombre}: {columnas} entradas, {len(clases)} clases, "
          f"{len(partes['ent'])} para entrenar y {len(partes['gen'])} para medir")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    os.makedirs(sys.argv[1], exist_ok=True)
    for nombre, cargador in CONJUNTOS.items():
        escribe(sys.argv[1], nombre, cargador)


if __name__ == "__main__":
    main()
