// The page's layers, held for every file under web/src: code imports only its
// own layer and the layers below it, no feature reaches into another one, no
// module imports itself back through others (lazy and type imports count:
// either still ties the two files together), and a destination's path or key
// is written only in lib/destinations.ts.
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { routeRules } from '@/lib/destinations';

const srcRoot = resolve(__dirname, '..');

/** Top to bottom; a layer may import itself and anything below it. lib and platform share the floor. */
const rank: Record<string, number> = {
  'main.tsx': 0,
  app: 1,
  features: 2,
  ui: 3,
  services: 4,
  domain: 5,
  lib: 6,
  platform: 6,
};

type Place = { layer: string; area: string; isTest: boolean };

function placeOf(path: string): Place {
  const [layer = '', area = ''] = path.split('/');
  const isTest = /\.(test|bench)(-support)?\.tsx?$/.test(path) || /(^|\/)(test|harness)\//.test(path);
  return { layer, area, isTest };
}

/** The rule an import from one file to another breaks, if any (both paths relative to web/src). */
function brokenRule(from: string, to: string): string | undefined {
  const source = placeOf(from);
  const target = placeOf(to);
  if (target.layer === 'test') return source.isTest ? undefined : 'only tests read web/src/test';
  if (source.layer === 'test') return undefined;
  if (!(source.layer in rank) || !(target.layer in rank)) return undefined;
  if (source.layer === 'features' && target.layer === 'features') {
    return source.area === target.area ? undefined : 'no feature imports another feature';
  }
  // The rights are shared with every screen (the guard lives beside them in
  // app/), and the users' screens edit the permission modules the menu is made of.
  if (source.layer === 'features' && target.layer === 'app' && target.area === 'access') return undefined;
  if (source.layer === 'features' && target.layer === 'app' && target.area === 'destinations') return undefined;
  if (source.layer !== target.layer && rank[source.layer] === rank[target.layer]) {
    return 'lib and platform do not import each other';
  }
  if (rank[target.layer] < rank[source.layer]) return `${source.layer} imports nothing above it`;
  return undefined;
}

/** The text with its comments blanked; strings (which may hold "//") stay as they are. */
function withoutComments(text: string): string {
  let out = '';
  let quote = '';
  for (let i = 0; i < text.length; i++) {
    const char = text[i];
    if (quote) {
      out += char;
      if (char === '\\') out += text[++i] ?? '';
      else if (char === quote || (char === '\n' && quote !== '`')) quote = '';
    } else if (char === '/' && text[i + 1] === '/') {
      while (i < text.length && text[i] !== '\n') i++;
      out += '\n';
    } else if (char === '/' && text[i + 1] === '*') {
      const end = text.indexOf('*/', i + 2);
      i = end < 0 ? text.length : end + 1;
      out += ' ';
    } else {
      if (char === "'" || char === '"' || char === '`') quote = char;
      out += char;
    }
  }
  return out;
}

/** Every module a source names: `import … from`, `export … from`, bare `import '…'` and `import('…')`. */
function importedSpecifiers(text: string): string[] {
  const code = withoutComments(text);
  const forms = [/\bfrom\s*['"]([^'"]+)['"]/g, /\bimport\s*['"]([^'"]+)['"]/g, /\bimport\s*\(\s*['"]([^'"]+)['"]/g];
  return forms.flatMap((form) => [...code.matchAll(form)].map((match) => match[1]));
}

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

/** The import's target relative to web/src, or nothing for a package. */
function targetOf(file: string, specifier: string): string | undefined {
  if (specifier.startsWith('@/')) return specifier.slice(2);
  if (!specifier.startsWith('.')) return undefined;
  const path = relative(srcRoot, resolve(dirname(file), specifier));
  return path.startsWith('..') ? undefined : path;
}

describe('the page layers', () => {
  it.each([
    ['features/a/x.ts', '@/features/b/y', 'no feature imports another feature'],
    ['features/a/x.ts', '@/features/a/z', 'allowed'],
    ['features/a/x.ts', '@/app/access/use-access', 'allowed'],
    ['features/a/x.ts', '@/app/layout/Header', 'features imports nothing above it'],
    ['ui/x.ts', '@/app/access/use-access', 'ui imports nothing above it'],
    ['lib/x.ts', '@/services/y', 'lib imports nothing above it'],
    ['lib/x.ts', '@/platform/y', 'lib and platform do not import each other'],
    ['services/x.ts', '@/test/fake', 'only tests read web/src/test'],
    ['services/x.test.ts', '@/test/fake', 'allowed'],
    ['app/x.tsx', '@/features/a/y', 'allowed'],
  ])('%s → %s: %s', (from, to, rule) => {
    expect(brokenRule(from, to.slice(2)) ?? 'allowed').toBe(rule);
  });

  it('reads every import form and nothing inside comments', () => {
    const source = [
      "import type { A } from '@/a';",
      "import '@/b.css';",
      "export { c } from './c';",
      "const d = await import('@/d');",
      "type E = typeof import('@/e');",
      "// import { x } from '@/commented';",
      "/** lazy(() => import('@/features/x/XPage')) */",
      "const url = 'http://host/path'; import { f } from '@/f';",
    ].join('\n');
    expect(importedSpecifiers(source).sort()).toEqual(['./c', '@/a', '@/b.css', '@/d', '@/e', '@/f']);
  });

  it('holds for every file under web/src', () => {
    const breaches = sourceFiles(srcRoot).flatMap((file) => {
      const from = relative(srcRoot, file);
      return importedSpecifiers(readFileSync(file, 'utf8')).flatMap((specifier) => {
        const to = targetOf(file, specifier);
        const rule = to === undefined ? undefined : brokenRule(from, to);
        return rule ? [`${from} → ${specifier}  (${rule})`] : [];
      });
    });
    expect(breaches, `imports against the layers:\n${breaches.join('\n')}`).toEqual([]);
  });
});

/** The file an import names, relative to web/src, as it exists on disk; nothing for a package or a missing file. */
function resolvedTarget(file: string, specifier: string): string | undefined {
  const target = targetOf(file, specifier);
  if (target === undefined) return undefined;
  const candidates = [target, `${target}.ts`, `${target}.tsx`, `${target}/index.ts`, `${target}/index.tsx`];
  return candidates.find((candidate) => {
    const path = join(srcRoot, candidate);
    return existsSync(path) && statSync(path).isFile();
  });
}

/** The import cycles of a graph (file → the files it imports): each as the files of one strongly connected group. */
function importCycles(graph: ReadonlyMap<string, readonly string[]>): string[][] {
  // Tarjan's algorithm, iterative so a deep chain of imports cannot overflow the stack.
  const index = new Map<string, number>();
  const low = new Map<string, number>();
  const stack: string[] = [];
  const onStack = new Set<string>();
  const cycles: string[][] = [];
  let next = 0;
  for (const start of graph.keys()) {
    if (index.has(start)) continue;
    const work: Array<{ node: string; edge: number }> = [{ node: start, edge: 0 }];
    index.set(start, next);
    low.set(start, next++);
    stack.push(start);
    onStack.add(start);
    while (work.length) {
      const frame = work[work.length - 1];
      const edges = graph.get(frame.node) ?? [];
      if (frame.edge < edges.length) {
        const to = edges[frame.edge++];
        if (!index.has(to)) {
          index.set(to, next);
          low.set(to, next++);
          stack.push(to);
          onStack.add(to);
          work.push({ node: to, edge: 0 });
        } else if (onStack.has(to)) {
          low.set(frame.node, Math.min(low.get(frame.node)!, index.get(to)!));
        }
        continue;
      }
      work.pop();
      if (work.length) {
        const parent = work[work.length - 1].node;
        low.set(parent, Math.min(low.get(parent)!, low.get(frame.node)!));
      }
      if (low.get(frame.node) === index.get(frame.node)) {
        const group: string[] = [];
        let member: string;
        do {
          member = stack.pop()!;
          onStack.delete(member);
          group.push(member);
        } while (member !== frame.node);
        if (group.length > 1 || edges.includes(frame.node)) cycles.push(group.sort());
      }
    }
  }
  return cycles;
}

/** The graph of the given sources (path → text, paths relative to web/src), through every import form. */
function importGraph(sources: ReadonlyMap<string, string>, resolve: (from: string, specifier: string) => string | undefined): Map<string, string[]> {
  return new Map(
    [...sources].map(([from, text]) => [
      from,
      [...new Set(importedSpecifiers(text).flatMap((specifier) => resolve(from, specifier) ?? []))],
    ]),
  );
}

// A path-shaped text: "/" and a first segment that starts a destination's path or key.
const destinationRoots = new Set(routeRules.flatMap((rule) => [rule.path, rule.key].map((text) => /^\/([a-z0-9-]+)/.exec(text)?.[1] ?? [])).flat());

/** The path-shaped texts a source writes in quotes or at the start of a template (comments left out). */
function pathLiterals(text: string): string[] {
  const code = withoutComments(text);
  return [...code.matchAll(/['"`](\/([a-z0-9-]+)[^'"`$\n]*)/g)].filter((match) => destinationRoots.has(match[2])).map((match) => match[1]);
}

/** Where a destination's path or key may be written: its own module, the menu's tables beside it, tests. */
function mayWritePaths(path: string): boolean {
  const { layer, area, isTest } = placeOf(path);
  return isTest || path === 'lib/destinations.ts' || (layer === 'app' && area === 'destinations') || layer === 'test';
}

// The back office's own paths whose first segment is also one of ours: the
// request layers write them as the service names them ("/big-supplier/…"
// endpoints; "/login" where the core client spots a redirect to the service's
// sign-in page).
const backOfficeRoots = ['big-supplier'];
const backOfficePaths: Readonly<Record<string, readonly string[]>> = {
  // The sign-in's own request markers (a 401 there never takes the renewal).
  'services/session/sign-in-page.ts': ['/login'],
};

/** The path-shaped texts a file may not write: in the request layers, the back office's own paths left out. */
function destinationLiterals(path: string, text: string): string[] {
  const { layer } = placeOf(path);
  const requestLayer = layer === 'services' || layer === 'platform';
  const allowed = backOfficePaths[path] ?? [];
  return pathLiterals(text).filter(
    (literal) => !allowed.includes(literal) && !(requestLayer && backOfficeRoots.includes(/^\/([a-z0-9-]+)/.exec(literal)?.[1] ?? '')),
  );
}

describe('import cycles', () => {
  it('finds a probe cycle through a type import and a lazy import', () => {
    const probe = new Map([
      ['features/a/x.ts', "import type { Row } from './y';"],
      ['features/a/y.ts', "import { z } from './z';"],
      ['features/a/z.ts', "export const Screen = lazy(() => import('./x'));"],
      ['features/a/free.ts', "import { z } from './z';"],
    ]);
    const resolveProbe = (from: string, specifier: string) => join(dirname(from), specifier) + '.ts';
    expect(importCycles(importGraph(probe, resolveProbe))).toEqual([['features/a/x.ts', 'features/a/y.ts', 'features/a/z.ts']]);
  });

  it('finds none under web/src', () => {
    const sources = new Map(sourceFiles(srcRoot).map((file) => [relative(srcRoot, file), readFileSync(file, 'utf8')]));
    const cycles = importCycles(importGraph(sources, (from, specifier) => resolvedTarget(join(srcRoot, from), specifier))).map((group) => group.join(' ⇄ '));
    expect(cycles, 'import cycles').toEqual([]);
  });
});

describe('destination paths', () => {
  it.each([
    ["navigate('/clientes/editar/' + id)", ['/clientes/editar/']],
    ['<Link to="/inventario/productos">', ['/inventario/productos']],
    ['const to = `/ventas?orderId=${id}`;', ['/ventas?orderId=']],
    ["useAccess('/tesoreria/caja')", ['/tesoreria/caja']],
    ["get('/api/v1/warehouses'); path.split('/'); // '/clientes'", []],
  ])('finds the probe paths in %s', (source, found) => {
    expect(pathLiterals(source)).toEqual(found);
  });

  it.each([
    ['services/session/x.ts', "navigate('/login')", ['/login']],
    ['services/treasury/x.ts', "const key = '/tesoreria/caja';", ['/tesoreria/caja']],
    ['services/big-suppliers/x.ts', "post('/big-supplier/products/publish-batch')", []],
    ['services/session/sign-in-page.ts', "const markers = ['/login'];", []],
    ['features/b2b/x.ts', "navigate('/big-supplier/' + id + '/catalogo')", ['/big-supplier/']],
  ])('in %s, %s writes %j', (path, source, found) => {
    expect(destinationLiterals(path, source)).toEqual(found);
  });

  it('are written only in lib/destinations.ts', () => {
    const written = sourceFiles(srcRoot).flatMap((file) => {
      const path = relative(srcRoot, file);
      return mayWritePaths(path) ? [] : destinationLiterals(path, readFileSync(file, 'utf8')).map((literal) => `${path}: '${literal}'`);
    });
    expect(written, `write these with destinations.….href(…) or .key:\n${written.join('\n')}`).toEqual([]);
  });
});
