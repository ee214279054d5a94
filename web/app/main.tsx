import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { Application } from './Application';
import { LimiteErreurEcran } from './LimiteErreurEcran';
import { indicesPage } from './useDetection';
import { anticiperDemarrage } from './useSession';
import { modeSansHote } from '../wifi/collaborateur/detection';
import './styles.css';

if (modeSansHote(indicesPage())?.collaborateur === false) anticiperDemarrage();

const racine = document.getElementById('root');
if (racine) {
  createRoot(racine).render(
    <StrictMode>
      <LimiteErreurEcran>
        <Application />
      </LimiteErreurEcran>
    </StrictMode>,
  );
}
