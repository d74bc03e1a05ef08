import * as DialogPrimitive from '@radix-ui/react-dialog';
import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { forwardRef, type ButtonHTMLAttributes } from 'react';
import { describe, expect, it } from 'vitest';
import { Tooltip, TooltipProvider } from './tooltip';

const IconButton = forwardRef<HTMLButtonElement, ButtonHTMLAttributes<HTMLButtonElement> & { label: string }>(({ label, ...props }, ref) => (
  <Tooltip content={label}>
    <button ref={ref} type="button" aria-label={label} {...props} />
  </Tooltip>
));

// A header button with its tooltip that opens a dialog, as "Buscar" opens the palette.
function Header() {
  return (
    <TooltipProvider delayDuration={0}>
      <button type="button">Antes</button>
      <DialogPrimitive.Root modal={false}>
        <DialogPrimitive.Trigger asChild>
          <IconButton label="Buscar" />
        </DialogPrimitive.Trigger>
        <DialogPrimitive.Portal>
          <DialogPrimitive.Content aria-describedby={undefined}>
            <DialogPrimitive.Title>¿Qué deseas hacer?</DialogPrimitive.Title>
            <DialogPrimitive.Close>Elegir</DialogPrimitive.Close>
          </DialogPrimitive.Content>
        </DialogPrimitive.Portal>
      </DialogPrimitive.Root>
    </TooltipProvider>
  );
}

const tooltip = () => screen.queryByRole('tooltip');

describe('a tooltip shown on focus', () => {
  it('opens when the user moves the focus onto its control', async () => {
    render(<Header />);
    const before = screen.getByRole('button', { name: 'Antes' });
    await act(async () => {
      fireEvent.focus(screen.getByRole('button', { name: 'Buscar' }), { relatedTarget: before });
    });
    expect(tooltip()).toHaveTextContent('Buscar');
  });

  it('stays closed when a dialog closing gives the focus back to its control', async () => {
    render(<Header />);
    const buscar = screen.getByRole('button', { name: 'Buscar' });
    await act(async () => {
      fireEvent.click(buscar);
    });
    const pick = await screen.findByRole('button', { name: 'Elegir' });
    await act(async () => {
      pick.focus();
      fireEvent.click(pick);
    });
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    // Handed back from inside the dialog, or from nowhere once its content is gone.
    await act(async () => {
      fireEvent.focus(buscar, { relatedTarget: null });
    });
    expect(tooltip()).toBeNull();
  });
});
