# Sourced by the scripts: installs with apt-get whatever of the build's packages is missing.
# Does nothing when everything is there.

KF_PACKAGES=(g++ cmake ninja-build ccache qt6-base-dev qt6-serialport-dev libqt6sql6-sqlite libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core poppler-utils
    python3 sqlite3)

kf_install_missing() {
    local missing=()
    for p in "${KF_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# KF_JOBS caps the parallel jobs (several builds sharing one machine).
kf_jobs() { echo "${KF_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# ccache takes the precompiled Qt headers only with these sloppiness settings; the base folder lets
# clones and worktrees of the project share one cache. The scripts set root before sourcing this file.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-${root:-$PWD}}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
