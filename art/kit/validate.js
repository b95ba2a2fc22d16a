// Prints a line for each .glb given, with any errors under it. Run by art/check.
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

const SEVERITY_ERROR = 0;

async function validate(file) {
    const {info, issues} = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)));
    const verdict = issues.numErrors ? 'FAILED' : 'ok';
    console.log(`${verdict} ${path.relative('.', file)}: ${info?.totalTriangleCount} triangles, ${info?.animationCount} clips`);
    for (const error of issues.messages.filter(message => message.severity === SEVERITY_ERROR))
        console.log(`    ${error.pointer}: ${error.message}`);
    if (issues.numErrors)
        process.exitCode = 1;
}

(async () => {
    for (const file of process.argv.slice(2))
        await validate(file);
})();
