// Guard rails for the interface's TypeScript: no forgotten promise, no import
// cycle, pure modules free of React and Dexie, and imports between web/'s
// folders that only run downward through the layers.
import importX from 'eslint-plugin-import-x';
import tseslint from 'typescript-eslint';

const REACT_ET_DEXIE = ['react', 'react-dom', 'react-dom/client', 'dexie'].map((name) => ({
  name,
  allowTypeImports: true,
  message: 'Module pur : ni React ni Dexie (la logique reste testable seule).',
}));

// web/'s folders from the bottom up. A folder imports only from the layers below
// its own, never from a layer above nor from another folder of its layer:
// - domaine: the catalogue, record types and business rules, pure;
// - plateforme: the bridge to the host; composants: interface pieces with no business in them;
// - documents, then security, then db (which stores identities and accounts);
// - wifi, then the module screens and the training, side by side;
// - app: the shell and its screens; outils (build) and e2e (browser tests) above all.
const COUCHES = [['domaine'], ['plateforme', 'composants'], ['documents'], ['security'], ['db'], ['wifi'], ['modules', 'training'], ['app'], ['outils', 'e2e']];

// A relative import reaching a folder's name through "../" leaves its own folder:
// web/'s folder names are used nowhere deeper, so the name alone tells the layer.
const frontieres = COUCHES.flatMap((couche, rang) => {
  const audessus = COUCHES.slice(rang + 1).flat();
  return couche.map((dossier) => {
    const interdits = [...audessus, ...couche.filter((autre) => autre !== dossier)];
    return {
      files: [`web/${dossier}/**/*.{ts,tsx}`],
      rules: {
        'no-restricted-imports': [
          'error',
          {
            patterns: [
              {
                regex: `^(\\.\\./)+(${interdits.join('|')})(/|$)`,
                message: `web/${dossier} n'importe que des couches plus basses (${COUCHES.slice(0, rang).flat().join(', ') || 'aucune'}).`,
              },
            ],
          },
        ],
      },
    };
  });
});

export default tseslint.config(
  { ignores: ['dist/**', 'build/**', 'build-fuzz/**', 'node_modules/**', 'host/**', '**/*.mjs', '**/*.js'] },
  {
    files: ['web/**/*.{ts,tsx}', 'bench/**/*.ts', 'vite.config.ts'],
    extends: [tseslint.configs.base],
    languageOptions: { parserOptions: { projectService: true, tsconfigRootDir: import.meta.dirname } },
    plugins: { 'import-x': importX },
    rules: {
      '@typescript-eslint/no-floating-promises': 'error',
      'import-x/no-cycle': 'error',
    },
  },
  {
    // Pure logic: everything but components, hooks, the React context and the database layer.
    files: ['web/**/*.ts'],
    ignores: ['web/**/use*.ts', 'web/**/*.test.ts', 'web/app/contexte.ts', 'web/db/**', 'web/e2e/**', 'web/outils/**'],
    rules: { '@typescript-eslint/no-restricted-imports': ['error', { paths: REACT_ET_DEXIE }] },
  },
  ...frontieres,
);
