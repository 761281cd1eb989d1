#!/usr/bin/env python3
"""Writes the evaluation benchmark's data sets as CSV files, read offline from the
copies scikit-learn bundles (Debian: python3-sklearn): wine (178 rows, 13
measurements, 3 classes) and breast cancer (569 rows, 2 classes). A pattern file
holds at most 16383 values, so breast cancer keeps its ten mean measurements
(10 inputs + 2 one-hot targets = 12 values a row, 6828 in all).

    bench/evaluar/datos.py CARPETA
"""
import csv
import os
import sys

from sklearn import datasets


def escribe(ruta, nombres, filas, clases):
    with open(ruta, "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(list(nombres) + ["clase"])
        for fila, clase in zip(filas, clases):
            w.writerow([repr(float(v)) for v in fila] + [int(clase)])


def main():
    carpeta = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(carpeta, exist_ok=True)
    vino = datasets.load_wine()
    escribe(os.path.join(carpeta, "vino.csv"), vino.feature_names, vino.data, vino.target)
    mama = datasets.load_breast_cancer()
    escribe(os.path.join(carpeta, "mama.csv"), mama.feature_names[:10], mama.data[:, :10], mama.target)
    print("vino.csv: %d filas; mama.csv: %d filas" % (len(vino.target), len(mama.target)))


if __name__ == "__main__":
    main()
