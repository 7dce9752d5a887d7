# Shared by the scripts: where things are and how to install what is missing.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc)}"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages of scripts/packages.txt that are not installed yet.
install_packages() {
  local wanted missing=()
  wanted=$(grep -v -E '^\s*(#|$)' "$ROOT/scripts/packages.txt")
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  if [ -z "$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -E '^(lock|partial|auxfiles)$')" ]; then
    as_root apt-get update
  fi
  if ! as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; then
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# configure_build DIR [cmake options...]
# Compiles through ccache when it is installed: a later run, or a fresh clone on the same
# machine, compiles only what changed.
configure_build() {
  local dir="$1"; shift
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$ROOT" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
}

# The database tests' surroundings: their own copy of the ODBC driver list (the drivers the
# packages registered, with the PostgreSQL driver's log per process switched off) and a
# PostgreSQL server of their own, started by start_test_postgres.
start_test_databases() {
  if [ -f /etc/odbcinst.ini ]; then
    ODBC_TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vorn-odbc.XXXXXX")
    sed 's/^CommLog=1/CommLog=0/' /etc/odbcinst.ini >"$ODBC_TEST_DIR/odbcinst.ini"
    export ODBCSYSINI="$ODBC_TEST_DIR"
  else
    echo "warning: no ODBC drivers registered (/etc/odbcinst.ini); the database tests will fail" >&2
  fi
  start_test_postgres
}

ODBC_TEST_DIR=""
stop_test_databases() {
  stop_test_postgres
  [ -n "$ODBC_TEST_DIR" ] && rm -rf "$ODBC_TEST_DIR"
  ODBC_TEST_DIR=""
}

# A PostgreSQL server of the tests' own: a new cluster in a temporary folder, trusting
# connections on loopback only, on a free port. Other test runs on the same machine start their
# own. The one exception to trust: members of the role "vorn_password_login" must give their
# password, so the login tests can be refused; they make such roles with passwords of their
# own, held in memory only. Exports VORN_TEST_POSTGRES, the connect string the database tests
# use; stop_test_postgres stops the server and removes the folder.
PG_TEST_DIR=""
start_test_postgres() {
  local bin port try
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "warning: no PostgreSQL server programs; the PostgreSQL tests will fail" >&2
    return 0
  fi
  PG_TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vorn-pg.XXXXXX")
  local run=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$PG_TEST_DIR"
    run=(runuser -u postgres --)
  fi
  if ! "${run[@]}" "$bin/initdb" -A trust -U postgres -E UTF8 --locale=C -D "$PG_TEST_DIR/data" \
      >"$PG_TEST_DIR/initdb.log" 2>&1; then
    echo "warning: initdb failed (see $PG_TEST_DIR/initdb.log); the PostgreSQL tests will fail" >&2
    return 0
  fi
  cat >"$PG_TEST_DIR/data/pg_hba.conf" <<'HBA'
local all all                                trust
host  all +vorn_password_login 127.0.0.1/32  scram-sha-256
host  all all                  127.0.0.1/32  trust
HBA
  # A port taken by someone else makes the start fail: try another.
  for try in $(seq 1 20); do
    port=$((20000 + RANDOM % 40000))
    if "${run[@]}" "$bin/pg_ctl" -D "$PG_TEST_DIR/data" -l "$PG_TEST_DIR/server.log" -w -t 60 \
        -o "-p $port -k $PG_TEST_DIR -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null 2>&1; then
      "${run[@]}" psql -h "$PG_TEST_DIR" -p "$port" -U postgres -d postgres -q \
        -c "CREATE ROLE vorn_password_login NOLOGIN" >/dev/null 2>&1 ||
        echo "warning: the role for the login tests could not be made" >&2
      export VORN_TEST_POSTGRES="DRIVER={PostgreSQL Unicode};Server=127.0.0.1;Port=$port;Database=postgres;UID=postgres;CommLog=0;Debug=0;"
      echo "PostgreSQL test server on 127.0.0.1:$port"
      return 0
    fi
  done
  echo "warning: the PostgreSQL test server did not start (see $PG_TEST_DIR/server.log)" >&2
}

stop_test_postgres() {
  [ -n "$PG_TEST_DIR" ] || return 0
  local bin run=()
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ "$(id -u)" -eq 0 ] && run=(runuser -u postgres --)
  if [ -f "$PG_TEST_DIR/data/postmaster.pid" ]; then
    "${run[@]}" "$bin/pg_ctl" -D "$PG_TEST_DIR/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$PG_TEST_DIR"
  PG_TEST_DIR=""
}
