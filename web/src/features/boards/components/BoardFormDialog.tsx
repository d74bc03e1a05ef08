// The board's title and description: "Crear Nuevo Tablero" on the list,
// "Configurar tablero" on the board page.

import { useEffect, useState } from 'react';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Textarea } from '@/ui/fields';
import { InputField, RequiredMark } from '@/ui/input';
import { boardDescriptionMax, boardFormProblem, boardTitleMax } from '../logic/board-form';

export type BoardFormTexts = {
  title: string;
  subtitle?: string;
  titleLabel: string;
  titlePlaceholder: string;
  descriptionLabel: string;
  descriptionPlaceholder: string;
  submit: string;
  counters: boolean;
};

export const createBoardTexts: BoardFormTexts = {
  title: 'Crear Nuevo Tablero',
  subtitle: 'Crea un tablero para organizar y gestionar tus proyectos y tareas.',
  titleLabel: 'Título',
  titlePlaceholder: 'Ingresa el título del tablero',
  descriptionLabel: 'Descripción',
  descriptionPlaceholder: 'Descripción opcional del tablero',
  submit: 'Crear Tablero',
  counters: true,
};

export const configureBoardTexts: BoardFormTexts = {
  title: 'Configurar tablero',
  titleLabel: 'Nombre del tablero',
  titlePlaceholder: 'Ingresa el título del tablero',
  descriptionLabel: 'Descripción (opcional)',
  descriptionPlaceholder: 'Agrega una descripción para este tablero...',
  submit: 'Guardar cambios',
  counters: false,
};

export function BoardFormDialog({
  open,
  onOpenChange,
  texts,
  initial = { title: '', description: '' },
  pending,
  onSubmit,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  texts: BoardFormTexts;
  initial?: { title: string; description: string };
  pending: boolean;
  onSubmit: (values: { title: string; description: string }) => void;
}) {
  const [values, setValues] = useState(initial);
  const [shownProblem, setShownProblem] = useState<string | null>(null);
  useEffect(() => {
    if (open) {
      setValues(initial);
      setShownProblem(null);
    }
    // Starts again from the stored values each time it opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);
  const problem = boardFormProblem(values);
  const submit = () => {
    if (problem) return setShownProblem(problem);
    onSubmit(values);
  };
  return (
    <Modal open={open} onOpenChange={(next) => !pending && onOpenChange(next)} title={texts.title} subtitle={texts.subtitle}>
      <form
        className="grid w-[28rem] max-w-full gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <label className="grid gap-1 text-sm font-medium">
          <span>
            {texts.titleLabel}
            <RequiredMark />
          </span>
          <InputField autoFocus value={values.title} placeholder={texts.titlePlaceholder} onChange={(event) => setValues({ ...values, title: event.target.value })} />
          {texts.counters && <span className={`text-xs font-normal ${values.title.length > boardTitleMax ? 'text-red-600' : 'text-slate-500'}`}>{values.title.length}/100 caracteres</span>}
        </label>
        <label className="grid gap-1 text-sm font-medium">
          {texts.descriptionLabel}
          <Textarea value={values.description} placeholder={texts.descriptionPlaceholder} onChange={(event) => setValues({ ...values, description: event.target.value })} />
          {texts.counters && (
            <span className={`text-xs font-normal ${values.description.length > boardDescriptionMax ? 'text-red-600' : 'text-slate-500'}`}>{values.description.length}/500 caracteres</span>
          )}
        </label>
        {shownProblem && <p className="rounded-md bg-red-50 px-2 py-1 text-xs text-red-700">{shownProblem}</p>}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)} disabled={pending}>
            Cancelar
          </Button>
          <LoadingButton type="submit" loading={pending} disabled={Boolean(problem)}>
            {texts.submit}
          </LoadingButton>
        </DialogFooter>
      </form>
    </Modal>
  );
}
