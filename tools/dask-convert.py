#!/usr/bin/env python3
"""Converts the old numbers of a folder of files with Dask and ternavel.

Text files hold one number a line (as ternavel-convert's --lines reads them);
CSV files have their numbers in one column. Each file of SOURCE is written,
converted, into TARGET: the lines as ternavel-convert writes them, the CSV
files with that column converted and every other as it was read. Unlike
ternavel-convert, which keeps the bytes of a number already of today's plan,
the package writes such a number in the form too.

Without --scheduler, the work runs on a cluster of this machine's processes;
with the address of a Dask scheduler (tcp://host:8786), on that cluster's
workers, each of which needs the ternavel package.
"""
import argparse
import pathlib

import dask.bag
import dask.dataframe
from distributed import Client, LocalCluster

import ternavel


def convert_lines(source, target, origin, form):
    """The lines of SOURCE/*.txt into TARGET/*.txt, a file a partition, in the order of their names."""
    lines = dask.bag.read_text(sorted(str(path) for path in pathlib.Path(source).glob("*.txt")))
    stripped = lines.map(lambda line: line.rstrip("\n").rstrip("\r"))
    converted = stripped.map_partitions(ternavel.convert_many, origin=origin, form=form)
    names = [path.name for path in sorted(pathlib.Path(source).glob("*.txt"))]
    converted.to_textfiles(str(pathlib.Path(target) / "*.txt"), name_function=lambda i: names[i][:-4],
                           last_endline=True)


def convert_csv(source, target, column, origin, form):
    """The column of SOURCE/*.csv converted into TARGET/*.csv; every value is read as text."""
    frame = dask.dataframe.read_csv(str(pathlib.Path(source) / "*.csv"), dtype=str, keep_default_na=False)
    frame[column] = frame[column].map_partitions(ternavel.convert_series, origin=origin, form=form,
                                                 meta=(column, object))
    frame.to_csv(str(pathlib.Path(target) / "*.csv"), index=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("--csv", metavar="COLUMN", help="convert this column of CSV files, not lines of text")
    parser.add_argument("--origin", default="province", choices=["province", "ile-de-france"])
    parser.add_argument("--format", dest="form", default="national",
                        choices=["display", "national", "e164", "international", "tel"])
    parser.add_argument("--scheduler", help="the address of a running Dask scheduler")
    parser.add_argument("--workers", type=int, default=2, help="processes of the local cluster")
    args = parser.parse_args()
    pathlib.Path(args.target).mkdir(parents=True, exist_ok=True)
    cluster = None if args.scheduler else LocalCluster(n_workers=args.workers, processes=True, threads_per_worker=1)
    with Client(args.scheduler or cluster):
        if args.csv:
            convert_csv(args.source, args.target, args.csv, args.origin, args.form)
        else:
            convert_lines(args.source, args.target, args.origin, args.form)
    if cluster:
        cluster.close()


if __name__ == "__main__":
    main()
