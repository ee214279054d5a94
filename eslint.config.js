// Guard rails for the interface's TypeScript: no forgotten promise, no import
// cycle, and pure modules free of React and Dexie.
import importX from 'eslint-plugin-import-x';
import tseslint from 'typescript-eslint';

const REACT_ET_DEXIE = ['react', 'react-dom', 'react-dom/client', 'dexie'].map((name) => ({
  name,
  allowTypeImports: true,
  message: 'Module pur : ni React ni Dexie (la logique reste testable seule).',
}));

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
);
