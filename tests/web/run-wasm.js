// Runs a Qt for WebAssembly program under node. Qt links its programs as a
// module factory (MODULARIZE), which does nothing when node loads the .js:
// this calls it with the arguments, and node ends with main's status. The
// .wasm is read from the disk here: node has fetch(), which the glue would
// otherwise try, and it cannot fetch a plain path.
//   node run-wasm.js PROGRAM.js [ARGUMENTS...]
'use strict';
const fs = require('fs');
const path = require('path');

const [program, ...args] = process.argv.slice(2);
const script = path.resolve(program);
const createInstance = require(script);
createInstance({
    arguments: args,
    instantiateWasm(imports, receive) {
        const bytes = fs.readFileSync(script.replace(/\.js$/, '.wasm'));
        WebAssembly.instantiate(bytes, imports).then(
            (result) => receive(result.instance, result.module),
            (error) => {
                console.error(error);
                process.exit(1);
            });
        return {};
    },
}).catch((error) => {
    console.error(error);
    process.exit(1);
});
