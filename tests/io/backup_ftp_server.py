"""A throwaway writable FTP server for the remote backup tests.

Serves one folder to one account on 127.0.0.1, on a free port that it prints
as its first line. Usage: backup_ftp_server.py <folder> <user> <password> <mode>,
where mode "nolist" refuses every listing and mode "cut" drops the data
connection of an upload after its first bytes.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


class CuttingDTPHandler(DTPHandler):
    """Takes the first bytes of an upload, drops the connection and still
    reports the transfer complete."""

    allowance = 1024

    def handle_read(self):
        if self.receive and self.allowance <= 0:
            self._resp = ("226 Transfer complete.", logging.debug)
            self.close()
            return
        super().handle_read()
        self.allowance -= self.ac_in_buffer_size

    handle_read_event = handle_read


class NoListHandler(FTPHandler):
    def ftp_NLST(self, path):
        self.respond("550 Listing refused.")

    def ftp_LIST(self, path):
        self.respond("550 Listing refused.")

    def ftp_MLSD(self, path):
        self.respond("550 Listing refused.")


def main():
    root, user, password, mode = sys.argv[1:5]
    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmw")
    handler = NoListHandler if mode == "nolist" else FTPHandler
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0
    if mode == "cut":
        handler.dtp_handler = CuttingDTPHandler
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
