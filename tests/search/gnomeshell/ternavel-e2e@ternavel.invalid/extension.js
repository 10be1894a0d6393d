// Once the shell has started, types each of the queries of
// TERNAVEL_E2E_QUERIES (separated by ';') into the overview in turn, waits
// for the results of the provider whose desktop entry is TERNAVEL_E2E_APP,
// screenshots the overview to TERNAVEL_E2E_SHOTS/overview-N.png, chooses the
// first result as a click would, and writes to TERNAVEL_E2E_OUT, for each
// query, "query: TEXT", one line per result shown ("name | description"),
// then "clipboard: TEXT".
/* exported init */
const { Gio, GLib, Shell, St } = imports.gi;
const Main = imports.ui.main;

const TRIES = 300;

const written = [];

function write(lines) {
    written.push(...lines);
    GLib.file_set_contents(GLib.getenv('TERNAVEL_E2E_OUT'), `${written.join('\n')}\n`);
}

function ourProvider() {
    const results = Main.overview._overview.controls._searchController._searchResults;
    return results._providers.find(p => p.appInfo && p.appInfo.get_id() === GLib.getenv('TERNAVEL_E2E_APP'));
}

function shown(provider) {
    if (!provider || !provider.display || !provider.display.visible)
        return [];
    return provider.display._content.get_children();
}

function screenshot(number, then) {
    const file = Gio.File.new_for_path(`${GLib.getenv('TERNAVEL_E2E_SHOTS')}/overview-${number}.png`);
    const stream = file.replace(null, false, Gio.FileCreateFlags.NONE, null);
    new Shell.Screenshot().screenshot(false, stream, (shooter, result) => {
        shooter.screenshot_finish(result);
        stream.close(null);
        then();
    });
}

function report(query, results, then) {
    const lines = results.map(r => `${r.metaInfo['name']} | ${r.metaInfo['description']}`);
    results[0].activate();
    GLib.timeout_add(GLib.PRIORITY_DEFAULT, 500, () => {
        St.Clipboard.get_default().get_text(St.ClipboardType.CLIPBOARD, (clipboard, text) => {
            write([`query: ${query}`, ...lines, `clipboard: ${text}`]);
            then();
        });
        return GLib.SOURCE_REMOVE;
    });
}

function typeAndWait(queries, number) {
    if (number >= queries.length)
        return;
    const query = queries[number];
    const next = () => typeAndWait(queries, number + 1);
    Main.overview.show();
    Main.overview.searchEntry.set_text(query);
    let tries = 0;
    GLib.timeout_add(GLib.PRIORITY_DEFAULT, 100, () => {
        const results = shown(ourProvider());
        if (results.length > 0) {
            // One more turn, so that the metas of every result are in.
            GLib.timeout_add(GLib.PRIORITY_DEFAULT, 300, () => {
                const all = shown(ourProvider());
                screenshot(number + 1, () => report(query, all, next));
                return GLib.SOURCE_REMOVE;
            });
            return GLib.SOURCE_REMOVE;
        }
        if (++tries < TRIES)
            return GLib.SOURCE_CONTINUE;
        write([`query: ${query}`, 'no result from the provider']);
        return GLib.SOURCE_REMOVE;
    });
}

class Extension {
    enable() {
        // Banners would hide the search entry in the screenshots.
        Main.messageTray.bannerBlocked = true;
        const queries = GLib.getenv('TERNAVEL_E2E_QUERIES').split(';');
        if (Main.layoutManager._startingUp)
            this._startup = Main.layoutManager.connect('startup-complete', () => typeAndWait(queries, 0));
        else
            typeAndWait(queries, 0);
    }

    disable() {
        if (this._startup)
            Main.layoutManager.disconnect(this._startup);
    }
}

function init() {
    return new Extension();
}
