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
workers, each of which needs the ternavel package. Each worker reads and
writes the files it converts itself: SOURCE and TARGET are folders that they
all see, or URLs that fsspec reads (s3://bucket/folder with s3fs installed).
"""
import argparse
import posixpath

import dask
import dask.dataframe
import fsspec
from distributed import Client, LocalCluster

import ternavel


def read_lines(text):
    """The lines of a text as ternavel-convert's --lines reads them: each
    without its LF or CRLF, the last one too, which may have neither."""
    lines = text.replace("\r\n", "\n").split("\n")
    last = lines.pop()
    if last:
        lines.append(last[:-1] if last.endswith("\r") else last)
    return lines


def convert_text_file(name, source, target, origin, form):
    """SOURCE/name converted into TARGET/name as ternavel-convert --lines writes
    it, by the worker that runs it; gives the bytes read."""
    with fsspec.open(posixpath.join(source, name), "rb") as file:
        read = file.read()
    converted = ternavel.convert_many(read_lines(read.decode("utf-8")), origin=origin, form=form)
    with fsspec.open(posixpath.join(target, name), "wb") as file:
        file.write(("\n".join(converted) + "\n" if converted else "").encode("utf-8"))
    return len(read)


def names(source, pattern):
    """The names of the files of the folder (a path or a URL) that match the pattern, in order."""
    filesystem, folder = fsspec.core.url_to_fs(source)
    return sorted(posixpath.basename(path) for path in filesystem.glob(posixpath.join(folder, pattern)))


def convert_lines(source, target, origin, form):
    """Every SOURCE/*.txt into TARGET, a file a task: each worker reads and
    writes its files itself, and the scheduler sees only their names. The
    tasks are impure, so that none is taken for one already run: the files
    may have changed since."""
    convert = dask.delayed(convert_text_file, pure=False)
    return sum(dask.compute(*(convert(name, source, target, origin, form) for name in names(source, "*.txt"))))


def convert_csv(source, target, column, origin, form):
    """The column of SOURCE/*.csv converted into TARGET, a file a partition,
    under its own name; every value is read as text."""
    tables = names(source, "*.csv")
    frame = dask.dataframe.read_csv([posixpath.join(source, name) for name in tables], blocksize=None, dtype=str,
                                    keep_default_na=False)
    frame[column] = frame[column].map_partitions(ternavel.convert_series, origin=origin, form=form,
                                                 meta=(column, object))
    frame.to_csv(posixpath.join(target, "*.csv"), index=False, name_function=lambda i: tables[i][:-4])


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
    filesystem, target = fsspec.core.url_to_fs(args.target)
    filesystem.makedirs(target, exist_ok=True)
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
