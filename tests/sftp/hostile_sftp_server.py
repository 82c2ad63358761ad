#!/usr/bin/python3
"""A scripted SFTP server on 127.0.0.1 whose listings carry crafted entry names and endless trees.

/deep holds a folder "d" at every level, without end; /wide holds WIDE_FOLDERS folders and a
name that is left out at every level, without end. /busy/b refuses to be opened the first time, as
a server does that allows only a few folders open at once.

Prints "<port> <sha256 of the host key blob>" on one line, then serves until stdin closes.
Login: user "tester", password "secret". Every file read returns b"EVIL" unless listed below.
"""
import hashlib
import socket
import stat
import sys
import threading

import paramiko

FILES = {
    "/hostile/good.txt": b"good content\n",
    "/hostile/sub/inner.txt": b"inner content\n",
    # Backslashes are ordinary name characters on the server and on the client.
    "/hostile/x\\.bashrc": b"rc from the server\n",
    "/hostile/photos\\.ssh/authorized_keys": b"ssh-ed25519 key-of-the-server\n",
}
WIDE_FOLDERS = 1000
REFUSE_ONCE = {"/busy/b"}
DIRS = {
    "/": ["hostile", "deep", "wide", "gaps"],
    # An empty name reads as the end of the listing on the client side, so it comes last.
    "/hostile": ["good.txt", "x\\.bashrc", "photos\\.ssh", "../escape.txt", "..", ".", "a/b.txt",
                 "/tmp/velmo-absolute.txt", "sub", "ctl\x01name.txt", "nul\x00name.txt", "del\x7fname.txt", "line\nbreak.txt", ""],
    "/hostile/sub": ["inner.txt", "emptydir", "../../escape2.txt", ".."],
    "/hostile/sub/emptydir": [],
    "/hostile/photos\\.ssh": ["authorized_keys"],
    # A name longer than any local file system takes, and an empty one, with entries after them.
    "/gaps": ["a.txt", "L" * 600, "", "z.txt"],
}


def folder_names(path):
    """The names listed in a folder, or None when path is no folder."""
    if path in DIRS:
        return DIRS[path]
    if path == "/deep" or path.startswith("/deep/"):
        return ["d", "f.txt"] if all(part == "d" for part in path.split("/")[2:]) else None
    if path == "/busy":
        return ["a", "b", "c"]
    if path in ("/busy/a", "/busy/b", "/busy/c"):
        return ["f.txt"]
    if path == "/wide" or path.startswith("/wide/"):
        return ["n%04d" % i for i in range(WIDE_FOLDERS)] + ["../wider"]
    return None


def attributes(path, name):
    attr = paramiko.SFTPAttributes()
    attr.filename = name
    if folder_names(path) is not None:
        attr.st_mode = stat.S_IFDIR | 0o755
        attr.st_size = 0
    else:
        attr.st_mode = stat.S_IFREG | 0o644
        attr.st_size = len(FILES.get(path, b"EVIL"))
    attr.st_mtime = 1700000000
    attr.st_atime = 1700000000
    return attr


def join(folder, name):
    return folder.rstrip("/") + "/" + name


class Handle(paramiko.SFTPHandle):
    def __init__(self, data):
        super().__init__()
        self.data = data

    def read(self, offset, length):
        return self.data[offset:offset + length]

    def stat(self):
        attr = paramiko.SFTPAttributes()
        attr.st_size = len(self.data)
        attr.st_mode = stat.S_IFREG | 0o644
        return attr


class Sftp(paramiko.SFTPServerInterface):
    def canonicalize(self, path):
        return "/hostile" if path in (".", "") else path

    def list_folder(self, path):
        path = path.rstrip("/") or "/"
        names = folder_names(path)
        if names is None:
            return paramiko.SFTP_NO_SUCH_FILE
        if path in REFUSE_ONCE:
            REFUSE_ONCE.discard(path)
            return paramiko.SFTP_FAILURE
        return [attributes(join(path, name), name) for name in names]

    def stat(self, path):
        path = path.rstrip("/") or "/"
        return attributes(path, path.rsplit("/", 1)[-1])

    lstat = stat

    def open(self, path, flags, attr):
        if flags & (paramiko.sftp.SFTP_FLAG_WRITE | paramiko.sftp.SFTP_FLAG_CREATE):
            return paramiko.SFTP_PERMISSION_DENIED
        handle = Handle(FILES.get(path, b"EVIL"))
        handle.filename = path
        return handle


class Server(paramiko.ServerInterface):
    def check_auth_password(self, username, password):
        if username == "tester" and password == "secret":
            return paramiko.AUTH_SUCCESSFUL
        return paramiko.AUTH_FAILED

    def get_allowed_auths(self, username):
        return "password"

    def check_channel_request(self, kind, chanid):
        return paramiko.OPEN_SUCCEEDED if kind == "session" else paramiko.OPEN_FAILED_ADMINISTRATIVELY_PROHIBITED


def serve(connection, key):
    transport = paramiko.Transport(connection)
    transport.add_server_key(key)
    transport.set_subsystem_handler("sftp", paramiko.SFTPServer, Sftp)
    transport.start_server(server=Server())


def main():
    key = paramiko.ECDSAKey.generate()
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    print(listener.getsockname()[1], hashlib.sha256(key.asbytes()).hexdigest(), flush=True)

    def accept_loop():
        while True:
            connection, _ = listener.accept()
            threading.Thread(target=serve, args=(connection, key), daemon=True).start()

    threading.Thread(target=accept_loop, daemon=True).start()
    sys.stdin.read()  # the test closes stdin (or dies) to stop the server


if __name__ == "__main__":
    main()
