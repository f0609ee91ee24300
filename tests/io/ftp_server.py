"""A throwaway FTP server for the transfer tests.

Serves one folder to one account on 127.0.0.1, on a free port that it prints
as its first line. Usage: ftp_server.py <folder> <user> <password> <mode>,
where mode "stall" sends the first bytes of a download and then nothing more,
and mode "cut" sends the first half of a file, closes the data connection and
reports the transfer complete.
"""
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


class StallingDTPHandler(DTPHandler):
    """Sends a few bytes of a file, then stops while keeping the connection open."""

    allowance = 4096

    def use_sendfile(self):
        return False

    def send(self, data):
        if self.allowance <= 0:
            self.del_channel()
            return 0
        sent = super().send(data[: self.allowance])
        self.allowance -= sent
        return sent


class CuttingDTPHandler(DTPHandler):
    """Sends half of a file, then claims the transfer complete."""

    allowance = None

    def use_sendfile(self):
        return False

    def send(self, data):
        if self.allowance is None:
            self.allowance = os.fstat(self.file_obj.fileno()).st_size // 2
        if self.allowance <= 0:
            self._resp = ("226 Transfer complete.", logging.debug)
            self.close()
            return 0
        sent = super().send(data[: self.allowance])
        self.allowance -= sent
        return sent


def main():
    root, user, password, mode = sys.argv[1:5]
    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elr")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0
    if mode == "stall":
        handler.dtp_handler = StallingDTPHandler
    elif mode == "cut":
        handler.dtp_handler = CuttingDTPHandler
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
