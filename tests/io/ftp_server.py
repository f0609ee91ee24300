"""A throwaway FTP server for the transfer tests.

Serves one folder to one account on 127.0.0.1, on a free port that it prints
as its first line. Usage: ftp_server.py <folder> <user> <password> <mode>,
where mode "stall" sends the first bytes of a download and then nothing more.
"""
import logging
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
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
