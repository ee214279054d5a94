import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';
import { pluginIcones } from './web/outils/icones';

// The page refers to its files with relative addresses ("./assets/..."), so the
// same build serves the desktop window's own origin and the Wi-Fi server alike.
export default defineConfig({
  root: 'web',
  base: './',
  plugins: [react(), pluginIcones()],
  build: {
    outDir: '../dist',
    emptyOutDir: true,
    // The build report (.vite/manifest.json): embedded with the rest, read by nothing at run time.
    manifest: true,
  },
  test: {
    root: '.',
    include: ['web/**/*.test.{ts,tsx}'],
    environment: 'jsdom',
  },
});
