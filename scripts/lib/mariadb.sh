# A private MariaDB server in a folder of its own. Source this file from bash.
#
#   db_start FOLDER [PORT]   creates the server on first use, starts it on loopback and waits until it answers;
#                            exports TOVIK_DB_PORT, TOVIK_DB_USER and TOVIK_DB_PASS, an account with all rights
#   db_client [ARG...]       runs the command-line client with that account
#   db_stop                  stops the server and waits for its end

export TZ=Europe/Bratislava
PATH=$PATH:/usr/sbin

db_pid=

db_client() {
    MYSQL_PWD=$TOVIK_DB_PASS mariadb --no-defaults --default-character-set=utf8mb4 \
        --host=127.0.0.1 --port="$TOVIK_DB_PORT" --user="$TOVIK_DB_USER" "$@"
}

# Prints a port that nothing listens on, below the range from which the kernel serves outgoing connections.
free_port() {
    local port
    while port=$((20000 + SRANDOM % 12000)) && (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do :; done
    echo "$port"
}

db_start() {
    local folder=$1
    mkdir -p "$folder/tmp"
    chmod 700 "$folder"
    [[ -s $folder/password ]] || od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$folder/password"
    TOVIK_DB_PORT=${2:-$(free_port)}
    TOVIK_DB_USER=tovik
    TOVIK_DB_PASS=$(<"$folder/password")
    export TOVIK_DB_PORT TOVIK_DB_USER TOVIK_DB_PASS

    # Each server needs a tmpdir of its own: at its start it deletes the temporary tables that it finds there.
    local options=(--no-defaults --datadir="$folder/data" --tmpdir="$folder/tmp" --innodb-log-file-size=32M)
    ((EUID != 0)) || options+=(--user=root)

    if [[ ! -d $folder/data ]] &&
        ! mariadb-install-db "${options[@]}" --skip-test-db --skip-name-resolve >"$folder/server.log" 2>&1; then
        cat "$folder/server.log" >&2
        rm -rf "$folder/data"
        return 1
    fi

    cat >"$folder/init.sql" <<SQL
CREATE USER IF NOT EXISTS '$TOVIK_DB_USER'@'127.0.0.1' IDENTIFIED BY '$TOVIK_DB_PASS';
GRANT ALL ON *.* TO '$TOVIK_DB_USER'@'127.0.0.1' WITH GRANT OPTION;
SQL
    # The socket's path is relative to the data folder, since an absolute one can be too long for a socket.
    # shellcheck disable=SC2086
    mariadbd "${options[@]}" --init-file="$folder/init.sql" --socket=./server.sock --pid-file="$folder/server.pid" \
        --bind-address=127.0.0.1 --port="$TOVIK_DB_PORT" --skip-name-resolve --max-connections=500 \
        --character-set-server=utf8mb4 ${TOVIK_DB_OPTIONS:-} >>"$folder/server.log" 2>&1 &
    db_pid=$!

    local deadline=$((SECONDS + 120))
    until db_client --execute='DO 1' 2>/dev/null; do
        if ! kill -0 "$db_pid" 2>/dev/null || ((SECONDS > deadline)); then
            echo "MariaDB did not start:" >&2
            tail -n 20 "$folder/server.log" >&2
            return 1
        fi
        sleep 0.1
    done
}

db_stop() {
    [[ -n $db_pid ]] || return 0
    kill "$db_pid" 2>/dev/null || true
    wait "$db_pid" 2>/dev/null || true
    db_pid=
}
