# Shared by ./run and ./test, which set $root first. All chatter goes to the standard error stream.

# Installs whatever is missing from the named sections of packages.txt.
install_packages() {
    local wanted installed missing sudo=()
    wanted=$(awk -v sections=" $* " '
        /^\[/ { listed = index(sections, " " substr($0, 2, length - 2) " "); next }
        listed && /^[a-z]/' "$root/packages.txt")
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p') || true
    missing=$(comm -23 <(sort <<<"$wanted") <(sort <<<"$installed"))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing >&2
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# Brings build/<preset> up to date.
build() {
    [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1" >&2
    cmake --build "$root/build/$1" >&2
}
