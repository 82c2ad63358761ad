#!/usr/bin/env python3
"""Write the signed "latest.json" and release manifest for a folder of VelmoShell packages.

The folder can then be served by any static HTTP server as the update endpoint's
/update/VelmoShell/ folder: "latest.json" points to "manifest.json", which lists the .deb and
.rpm found in the folder (by relative path) with their SHA-256 for the platform "linux-x64".

Both documents carry a member "signature": the Base64 Ed25519 signature (made with the openssl
program) of the document's other members as compact JSON with sorted keys. VelmoShell and
VelmoUpdater hold the public half of the key and refuse anything it did not sign.

  make-release-index.py RELEASE_DIR --version 1.2.3 --key RELEASE_KEY.pem
                        [--changelog TEXT | --changelog-file FILE] [--release-time TEXT]
"""

import argparse
import base64
import datetime
import hashlib
import json
import os
import subprocess
import sys
import tempfile

MANIFEST_NAME = "manifest.json"
PLATFORM = "linux-x64"


def sha256_of(path):
    digest = hashlib.sha256()
    with open(path, "rb") as handle:
        for block in iter(lambda: handle.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def signed(document, key):
    message = json.dumps(document, ensure_ascii=False, sort_keys=True, separators=(",", ":")).encode("utf-8")
    with tempfile.TemporaryDirectory() as scratch:
        message_path = os.path.join(scratch, "message")
        with open(message_path, "wb") as handle:
            handle.write(message)
        result = subprocess.run(["openssl", "pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", message_path],
                                capture_output=True)
    if result.returncode != 0 or len(result.stdout) != 64:
        raise SystemExit(f"error: openssl could not sign with {key}: {result.stderr.decode(errors='replace').strip()}")
    return dict(document, signature=base64.b64encode(result.stdout).decode("ascii"))


def write_json(path, document):
    # Written beside and renamed, so a server never hands out half a file.
    partial = path + ".part"
    with open(partial, "w", encoding="utf-8") as handle:
        json.dump(document, handle, ensure_ascii=False, indent=2)
        handle.write("\n")
    os.replace(partial, path)


def find_packages(folder):
    packages = {}
    for name in sorted(os.listdir(folder)):
        kind = os.path.splitext(name)[1][1:]
        if kind not in ("deb", "rpm") or not os.path.isfile(os.path.join(folder, name)):
            continue
        if kind in packages:
            raise SystemExit(f"error: more than one .{kind} in {folder}: {packages[kind]}, {name}")
        packages[kind] = name
    if not packages:
        raise SystemExit(f"error: no .deb or .rpm package in {folder}")
    return packages


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("release_dir")
    parser.add_argument("--version", required=True)
    parser.add_argument("--key", required=True, help="the Ed25519 release signing key (PEM)")
    notes = parser.add_mutually_exclusive_group()
    notes.add_argument("--changelog", default="")
    notes.add_argument("--changelog-file")
    parser.add_argument("--release-time", default=datetime.datetime.now().strftime("%Y-%m-%d %H:%M:%S"))
    args = parser.parse_args()

    folder = args.release_dir
    if not os.path.isdir(folder):
        raise SystemExit(f"error: {folder} is not a folder")
    changelog = args.changelog
    if args.changelog_file:
        with open(args.changelog_file, encoding="utf-8") as handle:
            changelog = handle.read().strip()

    files = {
        kind: {"path": name, "sha256": sha256_of(os.path.join(folder, name)),
               "size": os.path.getsize(os.path.join(folder, name))}
        for kind, name in find_packages(folder).items()
    }
    manifest = {
        "version": args.version,
        "changelog": changelog,
        "releaseTime": args.release_time,
        "files": {PLATFORM: files},
    }
    # The manifest first: "latest.json" must never point to a manifest that is not there yet.
    write_json(os.path.join(folder, MANIFEST_NAME), signed(manifest, args.key))
    write_json(os.path.join(folder, "latest.json"),
               signed({"latestVersion": args.version, "url": MANIFEST_NAME}, args.key))
    for kind, entry in files.items():
        print(f"{kind}: {entry['path']} {entry['sha256']}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
