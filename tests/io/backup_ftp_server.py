"""A throwaway writable FTP server for the remote backup tests.

Serves one folder to one account on 127.0.0.1, on a free port that it prints
as its first line, and prints "login" for every login after that. Usage:
backup_ftp_server.py <folder> <user> <password> <mode>, where mode "nolist"
refuses every listing, mode "cut" drops the data connection of an upload after
its first bytes, modes "slowlist" and "slowfile" trickle the listings, or
the downloads and uploads, a few bytes every two seconds, mode "lyingfile"
trickles the downloads of files it claims to be 99 MB large, mode "slowdele"
answers each deletion after half a second, mode "nosize" refuses SIZE, and
mode "endless" greets with continuation lines and never ends its greeting.
"""
import logging
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


class TricklingDTPHandler(ThrottledDTPHandler):
    """Moves the data of the commands in `trickled` eight bytes at a time,
    about four bytes a second: never a stall, yet a file or a listing takes
    minutes. After `bound` seconds a transfer goes on at full speed, so that a
    client without a deadline still ends, late but whole."""

    trickled = ()
    bound = 12
    write_limit = 8
    read_limit = 8
    started = None

    def _trickling(self):
        if self.cmd not in self.trickled:
            return False
        if self.started is None:
            self.started = time.monotonic()
        return time.monotonic() - self.started < self.bound

    def send(self, data):
        self.write_limit = 8 if self._trickling() else 0
        return super().send(data)

    def recv(self, buffer_size):
        self.read_limit = 8 if self._trickling() else 0
        return super().recv(buffer_size)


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


class CountingHandler(FTPHandler):
    def on_login(self, username):
        print("login", flush=True)


class NoListHandler(CountingHandler):
    def ftp_NLST(self, path):
        self.respond("550 Listing refused.")

    def ftp_LIST(self, path):
        self.respond("550 Listing refused.")

    def ftp_MLSD(self, path):
        self.respond("550 Listing refused.")


class EndlessGreetingHandler(CountingHandler):
    """Sends "220-" lines five times a second and never the last "220 " one."""

    def handle(self):
        self._greet()

    def _greet(self):
        if not self._closed and not self._closing:
            self.push("220-Still greeting.\r\n")
            self.ioloop.call_later(0.2, self._greet)


class SlowDeleteHandler(CountingHandler):
    """Deletes a file and says so half a second after it was asked."""

    def ftp_DELE(self, path):
        def answer():
            if not self._closed and not self._closing:
                CountingHandler.ftp_DELE(self, path)

        self.ioloop.call_later(0.5, answer)


class NoSizeHandler(CountingHandler):
    def ftp_SIZE(self, path):
        self.respond("550 SIZE refused.")


class LyingSizeHandler(CountingHandler):
    def ftp_SIZE(self, path):
        self.respond("213 %d" % (99 << 20))


HANDLERS = {
    "nolist": NoListHandler,
    "endless": EndlessGreetingHandler,
    "slowdele": SlowDeleteHandler,
    "nosize": NoSizeHandler,
    "lyingfile": LyingSizeHandler,
}


def main():
    root, user, password, mode = sys.argv[1:5]
    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmw")
    handler = HANDLERS.get(mode, CountingHandler)
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0
    if mode == "cut":
        handler.dtp_handler = CuttingDTPHandler
    elif mode in ("slowlist", "slowfile", "lyingfile"):
        handler.dtp_handler = TricklingDTPHandler
        TricklingDTPHandler.trickled = (
            ("NLST", "LIST", "MLSD") if mode == "slowlist" else ("RETR", "STOR"))
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
