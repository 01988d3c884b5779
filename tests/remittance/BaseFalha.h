#pragma once
// A database that fails as a disk or another user makes it fail: SQLite's own file layer, wrapped and
// made the default one, fails the calls a test arms, once each, from the moment it arms them (the
// closing step of a send, by its step callback). Files opened before it is installed keep the layer
// they were opened with: install it before the connection opens.

#include <sqlite3.h>

#include <cstring>

namespace kf::remittance::testing {

class BaseFalha {
public:
    // What fails next.
    enum class Falha {
        Nenhuma,
        TravaAposDiario, // the first lock call after the rollback journal is deleted: the commit took effect
        Trava,           // every lock for writing, as another user holding the database, until disarmed
        Escrita,         // the next write to the database file, as a failing disk
        Cheio,           // the next write to the database file, as a full disk
    };

    static void Instala() {
        static const bool instalada = [] {
            s_real = sqlite3_vfs_find(nullptr);
            s_vfs = *s_real;
            s_vfs.zName = "kf_falha";
            s_vfs.szOsFile = int(sizeof(Arquivo)) + s_real->szOsFile;
            s_vfs.xOpen = abre;
            s_vfs.xDelete = apaga;
            sqlite3_vfs_register(&s_vfs, 1);
            return true;
        }();
        (void)instalada;
        Arma(Falha::Nenhuma);
    }
    static void Arma(Falha falha) {
        s_falha = falha;
        s_diarioApagado = false;
        s_ocorreu = false;
    }
    // The failure armed has happened.
    static bool Ocorreu() { return s_ocorreu; }

private:
    struct Arquivo {
        sqlite3_file base;
        sqlite3_file *real; // the real layer's file, just after this one
        bool principal;     // the database file itself
    };

    static sqlite3_file *real(sqlite3_file *f) { return reinterpret_cast<Arquivo *>(f)->real; }
    static bool dispara(Falha falha) {
        if (s_falha != falha) return false;
        if (falha != Falha::Trava) s_falha = Falha::Nenhuma;
        s_ocorreu = true;
        return true;
    }

    static int abre(sqlite3_vfs *, sqlite3_filename nome, sqlite3_file *f, int flags, int *saida) {
        auto *a = reinterpret_cast<Arquivo *>(f);
        a->real = reinterpret_cast<sqlite3_file *>(a + 1);
        a->principal = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        const int rc = s_real->xOpen(s_real, nome, a->real, flags, saida);
        if (rc != SQLITE_OK) {
            a->base.pMethods = nullptr;
            return rc;
        }
        static sqlite3_io_methods metodos;
        static const bool prontos = [&] {
            metodos = *a->real->pMethods;
            metodos.xClose = [](sqlite3_file *x) { return real(x)->pMethods->xClose(real(x)); };
            metodos.xRead = [](sqlite3_file *x, void *p, int n, sqlite3_int64 o) {
                return real(x)->pMethods->xRead(real(x), p, n, o);
            };
            metodos.xWrite = [](sqlite3_file *x, const void *p, int n, sqlite3_int64 o) {
                if (reinterpret_cast<Arquivo *>(x)->principal) {
                    if (dispara(Falha::Escrita)) return SQLITE_IOERR_WRITE;
                    if (dispara(Falha::Cheio)) return SQLITE_FULL;
                }
                return real(x)->pMethods->xWrite(real(x), p, n, o);
            };
            metodos.xTruncate = [](sqlite3_file *x, sqlite3_int64 n) {
                return real(x)->pMethods->xTruncate(real(x), n);
            };
            metodos.xSync = [](sqlite3_file *x, int fl) { return real(x)->pMethods->xSync(real(x), fl); };
            metodos.xFileSize = [](sqlite3_file *x, sqlite3_int64 *n) {
                return real(x)->pMethods->xFileSize(real(x), n);
            };
            metodos.xLock = [](sqlite3_file *x, int n) {
                if (reinterpret_cast<Arquivo *>(x)->principal && n >= SQLITE_LOCK_RESERVED && dispara(Falha::Trava))
                    return SQLITE_BUSY;
                return real(x)->pMethods->xLock(real(x), n);
            };
            metodos.xUnlock = [](sqlite3_file *x, int n) {
                const int feito = real(x)->pMethods->xUnlock(real(x), n);
                if (reinterpret_cast<Arquivo *>(x)->principal && s_diarioApagado && dispara(Falha::TravaAposDiario))
                    return SQLITE_IOERR_UNLOCK;
                return feito;
            };
            metodos.xCheckReservedLock = [](sqlite3_file *x, int *r) {
                return real(x)->pMethods->xCheckReservedLock(real(x), r);
            };
            metodos.xFileControl = [](sqlite3_file *x, int op, void *p) {
                return real(x)->pMethods->xFileControl(real(x), op, p);
            };
            metodos.xSectorSize = [](sqlite3_file *x) { return real(x)->pMethods->xSectorSize(real(x)); };
            metodos.xDeviceCharacteristics = [](sqlite3_file *x) {
                return real(x)->pMethods->xDeviceCharacteristics(real(x));
            };
            metodos.xShmMap = [](sqlite3_file *x, int i, int n, int e, void volatile **p) {
                return real(x)->pMethods->xShmMap(real(x), i, n, e, p);
            };
            metodos.xShmLock = [](sqlite3_file *x, int o, int n, int fl) {
                return real(x)->pMethods->xShmLock(real(x), o, n, fl);
            };
            metodos.xShmBarrier = [](sqlite3_file *x) { real(x)->pMethods->xShmBarrier(real(x)); };
            metodos.xShmUnmap = [](sqlite3_file *x, int d) { return real(x)->pMethods->xShmUnmap(real(x), d); };
            metodos.xFetch = [](sqlite3_file *x, sqlite3_int64 o, int n, void **p) {
                return real(x)->pMethods->xFetch(real(x), o, n, p);
            };
            metodos.xUnfetch = [](sqlite3_file *x, sqlite3_int64 o, void *p) {
                return real(x)->pMethods->xUnfetch(real(x), o, p);
            };
            return true;
        }();
        (void)prontos;
        a->base.pMethods = &metodos;
        return rc;
    }

    static int apaga(sqlite3_vfs *, const char *nome, int sincroniza) {
        const int rc = s_real->xDelete(s_real, nome, sincroniza);
        const std::size_t n = std::strlen(nome);
        if (rc == SQLITE_OK && n > 8 && std::strcmp(nome + n - 8, "-journal") == 0) s_diarioApagado = true;
        return rc;
    }

    inline static sqlite3_vfs *s_real = nullptr;
    inline static sqlite3_vfs s_vfs{};
    inline static Falha s_falha = Falha::Nenhuma;
    inline static bool s_diarioApagado = false;
    inline static bool s_ocorreu = false;
};

} // namespace kf::remittance::testing
