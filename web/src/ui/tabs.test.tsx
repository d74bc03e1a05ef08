import { fireEvent, render, screen } from '@testing-library/react';
import { renderToStaticMarkup } from 'react-dom/server';
import { Tabs, TabsContent, TabsList, TabsTrigger } from './tabs';

function TwoTabs({ note = '' }: { note?: string }) {
  return (
    <Tabs defaultValue="a">
      <TabsList>
        <TabsTrigger value="a">Uno</TabsTrigger>
        <TabsTrigger value="b">Dos</TabsTrigger>
      </TabsList>
      <TabsContent value="a" className="mt-4">
        Primero {note}
      </TabsContent>
      <TabsContent value="b">Segundo</TabsContent>
    </Tabs>
  );
}

describe('tabs', () => {
  it('draw their final attributes in the first render, before any effect', () => {
    const first = new DOMParser().parseFromString(renderToStaticMarkup(<TwoTabs />), 'text/html');
    expect(first.querySelector('[role="tablist"]')?.getAttribute('tabindex')).toBe('0');
    const panel = first.querySelector('[role="tabpanel"]:not([hidden])');
    expect(panel?.getAttribute('style')).toContain('animation-duration:0s');
    expect(panel?.className).toBe('mt-4');
  });

  it('keep the panel style on later renders', () => {
    const { rerender } = render(<TwoTabs />);
    const panel = screen.getByRole('tabpanel');
    const style = panel.getAttribute('style');
    rerender(<TwoTabs note="otra vez" />);
    expect(screen.getByRole('tabpanel')).toHaveTextContent('Primero otra vez');
    expect(screen.getByRole('tabpanel').getAttribute('style')).toBe(style);
  });

  it('let Shift+Tab leave the list past it, then make it a tab stop again', () => {
    render(<TwoTabs />);
    const list = screen.getByRole('tablist');
    const trigger = screen.getByRole('tab', { name: 'Uno' });
    trigger.focus();
    fireEvent.keyDown(trigger, { key: 'Tab', shiftKey: true });
    expect(list.tabIndex).toBe(-1);
    fireEvent.blur(trigger);
    expect(list.tabIndex).toBe(0);
    // A plain Tab from a trigger leaves the list's tab stop alone.
    fireEvent.keyDown(trigger, { key: 'Tab' });
    expect(list.tabIndex).toBe(0);
  });
});
