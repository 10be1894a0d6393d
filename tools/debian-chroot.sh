# Fresh Debian systems to build and test in, for the scripts that source this
# file (as root). A base system per release and debootstrap variant is kept in
# $TERNAVEL_CHROOT_CACHE and made anew once it is a week old; each chroot_open
# copies it, and the copy goes when the calling script ends. Packages that apt
# fetches there are kept in the cache too, one folder per release.
#
#   chroot_open RELEASE VARIANT [PACKAGE,...]   sets $chroot, the copy's root
#   chroot_run online|offline COMMAND           runs bash -c COMMAND inside
#                                               (CMAKE_BUILD_PARALLEL_LEVEL goes in)
#
# Every run has the copy as its root and its own mount, process and IPC
# namespaces, so that what it mounts and what it leaves running end with it;
# an offline run has its own network too: only a loopback, and X servers
# apart from the host's, whose abstract sockets would otherwise be shared.

cache=${TERNAVEL_CHROOT_CACHE:-/var/cache/ternavel-ci}
mirror=http://deb.debian.org/debian
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
chroot= chroot_release= chroot_runs=()

# The base of RELEASE-VARIANT, made anew when missing or a week old; its
# stamp is written last, so a base cut short is made again. debootstrap
# checks the release's signature with Debian's keyring.
chroot_base() {
    local release=$1 variant=$2 include=${3:-} base=$cache/base/$1-$2
    mkdir -p "$cache/base" "$cache/archives/$release"
    (
        flock 9
        if [ -n "$(find "$base.stamp" -mtime -7 2>/dev/null)" ]; then exit 0; fi
        echo "Making the $release base system ($variant)"
        rm -rf "$base" "$base.stamp"
        # In a mount namespace of its own, so that no mount it makes outlives it.
        unshare --mount debootstrap --variant="$variant" --keyring="$keyring" --cache-dir="$cache/archives/$release" \
            ${include:+--include="$include"} "$release" "$base" "$mirror" > "$base.log" 2>&1 ||
            { tail -n 20 "$base.log"; exit 1; }
        printf 'APT::Install-Recommends "false";\nDPkg::Lock::Timeout "600";\n' > "$base/etc/apt/apt.conf.d/90ternavel"
        # Packages a month old have most likely been replaced since.
        find "$cache/archives/$release" -maxdepth 1 -name '*.deb' -mtime +28 -delete
        touch "$base.stamp"
    ) 9> "$cache/base/$release-$variant.lock"
}

chroot_close() {
    local run
    for run in "${chroot_runs[@]}"; do
        # A mount left inside would let rm reach what it shows.
        if grep -qF " $run/" /proc/self/mountinfo; then
            echo "$run is still mounted: left in place" >&2
        else
            rm -rf "$run"
        fi
    done
}

chroot_open() {
    chroot_base "$@" || return 1
    mkdir -p "$cache/runs"
    local run
    run=$(mktemp -d "$cache/runs/$1.XXXXXX")
    if [ ${#chroot_runs[@]} = 0 ]; then trap chroot_close EXIT; fi
    chroot_runs+=("$run")
    flock -s "$cache/base/$1-$2.lock" cp -a --reflink=auto "$cache/base/$1-$2" "$run/root"
    cp /etc/resolv.conf "$run/root/etc/resolv.conf"
    chroot=$run/root chroot_release=$1
}

chroot_run() {
    local network=$1 command=$2 isolate=() wait=()
    # Runs with network share the release's package cache: one at a time.
    if [ "$network" = offline ]; then isolate=(--net); else wait=(flock "$cache/archives/$chroot_release.lock"); fi
    "${wait[@]}" unshare --mount --pid --ipc --fork "${isolate[@]}" bash -euc '
        root=$1 archives=$2 network=$3 command=$4
        [ "$network" = online ] || ip link set lo up
        mount --bind "$root" "$root"
        mount -t proc proc "$root/proc"
        mount -t sysfs -o ro sysfs "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        mount --bind "$archives" "$root/var/cache/apt/archives"
        # The copy becomes the root of the namespace, not a chroot, in which
        # the kernel would refuse the user namespaces that tests make.
        mkdir -p "$root/run/host"
        cd "$root"
        pivot_root . run/host
        exec /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
            TERM=dumb DEBIAN_FRONTEND=noninteractive "${@:5}" \
            bash -euc "umount -l /run/host && rmdir /run/host && cd / && $command"
    ' chroot-run "$chroot" "$cache/archives/$chroot_release" "$network" "$command" \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL}
}
