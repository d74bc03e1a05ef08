import './lib/zod-without-eval';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router';
import './index.css';
import './platform/events';
import { App } from './app/App';
import { ErrorBoundary } from './app/errors/ErrorBoundary';
import { openSettingsStore } from './platform/settings-store';
import { Toaster } from './ui/toast/Toaster';
import { titleCutTexts } from './ui/cut-text-titles';

// The guard's first question is the stored token: the store starts loading
// now, while React renders, rather than after the first render. A failure is
// the guard's to see: its own call tries again.
openSettingsStore().catch(() => undefined);
titleCutTexts();

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <ErrorBoundary>
      <BrowserRouter>
        <App />
      </BrowserRouter>
      <Toaster />
    </ErrorBoundary>
  </StrictMode>,
);
