'use strict';

const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const program = process.env.TOVIK_SERVER ?? path.join(__dirname, '../../../build/release/tovik-server');
const timeZone = 'Europe/Bratislava';

/** The built tovik-server on a free port, in the zone and locale of the demo. */
class Server {
    log = '';

    /** Resolves to its address once it listens. */
    start(database) {
        this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tovik-browser-'));
        const config = path.join(this.folder, 'server.ini');
        fs.writeFileSync(config, `[HTTP]\nport=0\nworkers=4\nmodules=ICal\n${database.settings}`);

        const env = { TZ: timeZone, LANG: 'en_IE.UTF-8', TMPDIR: this.folder };
        this.process = spawn(program, ['--config', config], { env, stdio: ['ignore', 'inherit', 'pipe'] });
        this.ended = once(this.process, 'close');
        return new Promise((resolve, reject) => {
            this.process.stderr.setEncoding('utf8').on('data', (text) => {
                this.log += text;
                const address = this.log.match(/ is listening on (\S+)\n/);
                if (address)
                    resolve(address[1]);
            });
            this.ended.then(() => reject(new Error(`The server did not start:\n${this.log}`)), reject);
        });
    }

    /** Resolves to what went wrong in it: its critical messages, and an unclean end. */
    async stop() {
        this.process.kill();
        const [code, signal] = await this.ended.finally(() => fs.rmSync(this.folder, { recursive: true }));
        const problems = this.log.match(/ critical: .*/g) ?? [];
        return code === 0 ? problems : [...problems, `the server ended with ${signal ?? code}`];
    }
}

module.exports = { Server, timeZone };
