// The offer of unsent work a create screen kept (lib/hooks/use-kept-draft.ts):
// take it up again or throw it away.

import { Alert, AlertDescription, AlertTitle } from './alert';
import { Button } from './button';

export function KeptDraftNotice({ what, onTake, onDiscard }: { what: string; onTake: () => void; onDiscard: () => void }) {
  return (
    <Alert variant="info" data-testid="kept-draft">
      <div className="grid flex-1 gap-2">
        <AlertTitle>Trabajo sin terminar</AlertTitle>
        <AlertDescription>Quedó {what} sin enviar de la última vez.</AlertDescription>
        <div className="flex flex-wrap gap-2">
          <Button size="sm" onClick={onTake}>
            Retomar
          </Button>
          <Button size="sm" variant="outline" onClick={onDiscard}>
            Descartar
          </Button>
        </div>
      </div>
    </Alert>
  );
}
