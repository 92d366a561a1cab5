# Shared by ./run and ./check: installs what is missing and builds.

# install_packages run|check
install_packages() {
    local missing=() name use sudo=()
    while read -r name use; do
        [[ -z $name || $name == \#* || ($use == check && $1 != check) ]] && continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null) == installed ]] || missing+=("$name")
    done <packages.txt
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target "${2:-all}"
}
